/*
 * Computes a vehicle's attack ranges and durability from its `Carrying` row, its level and its
 * intensify level. The exported functions look the row up by ProId and leave the attack formulas
 * to two shared helpers, which a Gun tells the columns to read. An unknown ProId is logged in the
 * lookup and gives 0.
 */
#include "rules/formulas/CalCarrierPower.h"

#include "rules/Warn.h"
#include "rules/formulas/CalUtil.h"
#include "rules/tables/JsonMgr.h"

namespace dusk::CalCarrierPower {
namespace {

constexpr double kGrowthPerLevel = 0.1;
// At this intensify level the minimum attack has closed the whole gap to the maximum. Being a
// double, it also keeps the division below from dropping fractions.
constexpr double kFullIntensify = 10;

// Names the two columns of one gun, so that the same formula serves all three.
struct Gun {
  double CarryingRow::*min;
  double CarryingRow::*max;
};

constexpr Gun kMain{&CarryingRow::MainMinAttack, &CarryingRow::MainMaxAttack};
constexpr Gun kSecond{&CarryingRow::SecondlyMinAttack, &CarryingRow::SecondlyMaxAttack};
constexpr Gun kThird{&CarryingRow::RMinAttack, &CarryingRow::RMaxAttack};

const CarryingRow* findVehicle(const JsonMgr& tables, int proId) {
  const CarryingRow* row = tables.Carrying.find(proId);
  if (!row) warnOfData("can not get propertyInfo of carry by ProId {}", proId);
  return row;
}

double minAttack(const CarryingRow* row, Gun gun, int level, int intensifyLv) {
  if (!row) return 0;
  // With a minimum of 20, a maximum of 30 and intensify level 5, the lift is 5 / 10 * 10 = 5. At
  // level 10 the result is 20 + 1 + 5 = 26.
  const double lift = intensifyLv / kFullIntensify * (row->*gun.max - row->*gun.min);
  return CalUtil::keepDecimalsNum(row->*gun.min + level * kGrowthPerLevel + lift, 2);
}

double maxAttack(const CarryingRow* row, Gun gun, int level) {
  // Intensifying does not raise the maximum; level 10 turns 30 into 31.
  return row ? CalUtil::keepDecimalsNum(row->*gun.max + level * kGrowthPerLevel, 2) : 0;
}

}  // namespace

double calMainMinAtk(const JsonMgr& tables, int level, int intensifyLv, int proId) {
  return minAttack(findVehicle(tables, proId), kMain, level, intensifyLv);
}

double calMainMaxAtk(const JsonMgr& tables, int level, int proId) {
  return maxAttack(findVehicle(tables, proId), kMain, level);
}

double calSecondlyMinAtk(const JsonMgr& tables, int level, int intensifyLv, int proId) {
  return minAttack(findVehicle(tables, proId), kSecond, level, intensifyLv);
}

double calSecondlyMaxAtk(const JsonMgr& tables, int level, int proId) {
  return maxAttack(findVehicle(tables, proId), kSecond, level);
}

double CalRMinAtk(const JsonMgr& tables, int level, int intensifyLv, int proId) {
  return minAttack(findVehicle(tables, proId), kThird, level, intensifyLv);
}

double CalRMaxAtk(const JsonMgr& tables, int level, int proId) {
  return maxAttack(findVehicle(tables, proId), kThird, level);
}

double CalLive(const JsonMgr& tables, int level, int proId) {
  const CarryingRow* row = findVehicle(tables, proId);
  // Kept to one decimal where attacks keep two: 500 at level 25 becomes 502.5.
  return row ? CalUtil::keepDecimalsNum(row->Live + level * kGrowthPerLevel, 1) : 0;
}

// Each value looks the row up for itself, so an unknown ProId is logged seven times.
CarrierValues calAll(const JsonMgr& tables, int level, int intensifyLv, int proId) {
  return {.mainMinAtk = calMainMinAtk(tables, level, intensifyLv, proId),
          .mainMaxAtk = calMainMaxAtk(tables, level, proId),
          .secondlyMinAtk = calSecondlyMinAtk(tables, level, intensifyLv, proId),
          .secondlyMaxAtk = calSecondlyMaxAtk(tables, level, proId),
          .rMinAtk = CalRMinAtk(tables, level, intensifyLv, proId),
          .rMaxAtk = CalRMaxAtk(tables, level, proId),
          .durability = CalLive(tables, level, proId)};
}

}  // namespace dusk::CalCarrierPower
