/*
 * Scores equipment and weapons as combat power: points are gathered, divided by 100 and rounded
 * up. Equipment is scored by a sum of its flat attributes, a weapon by its damage over a full
 * cycle of firing and reloading. The base functions look an item up at its starting level; the
 * others take owned goods at their present level, and the weapon's score rests on its final
 * values. A hero's total is the sum of the scores of single goods.
 */
#include "rules/formulas/CalMilPower.h"

#include <cmath>

#include "rules/Warn.h"
#include "rules/tables/JsonMgr.h"

namespace dusk::CalMilPower {
namespace {

constexpr double kPointsPerPower = 100;
constexpr double kBaseFireWeight = 120;
constexpr double kFireWeight = 116;
constexpr double kSightWeight = 0.1;
constexpr double kAccuracyWeight = 0.54;
constexpr double kAccuracyPerLevel = 36.7;

// A started hundred counts in full: 100 points give 1, 101 give 2 and 0 give 0.
int toPower(double points) { return static_cast<int>(std::ceil(points / kPointsPerPower)); }

int equipPower(const FlatAttributes& row) {
  return toPower(row.Live + row.ReLive + row.Ammunition / 2 + row.BulletBox + row.Hurt);
}

// The weighted damage per second over one magazine and its reload.
double sustainedFire(double weight, double hurt, double magazine, double shootSpeed, double reloadTime) {
  // A weapon without magazine or rate of fire scores 0 instead of dividing by zero. With 30 rounds
  // at 10 a second and 2 seconds to reload, the cycle is 5 seconds; weight 116 and hurt 50 then
  // give 116 * 50 * 30 / 5 = 34800 points.
  if (magazine == 0 || shootSpeed == 0) return 0;
  const double cycle = magazine / shootSpeed + reloadTime;
  return cycle == 0 ? 0 : weight * hurt * magazine / cycle;
}

double share(double part, double whole) { return whole == 0 ? 0 : part / whole; }

const PropertyRow* startingProperty(const JsonMgr& tables, ItemId id) {
  const EquipRow* item = tables.Equip.find(id);
  return item ? tables.Property.find(item->ProId, item->Lv) : nullptr;
}

}  // namespace

int calEquipBaseMilPowerByItemId(const JsonMgr& tables, ItemId item) {
  if (const PropertyRow* row = startingProperty(tables, item)) return equipPower(*row);
  warnOfData("not this equip {}", raw(item));
  return 0;
}

int calWeaponBaseMilPowerByItemId(const JsonMgr& tables, ItemId item) {
  if (const PropertyRow* row = startingProperty(tables, item)) {
    return toPower(
        sustainedFire(kBaseFireWeight, row->Hurt, row->BulletBox, row->ShootSpeed, row->KreloadTime));
  }
  warnOfData("not this weapon {}", raw(item));
  return 0;
}

int calEquipMilPowerByItemIdAndLevel(const JsonMgr& tables, const OwnedGoods& equip) {
  // A vehicle is scored by the Live of its Carrying row alone, so 250 gives 3. Without such a row
  // it falls through to the Property lookup.
  if (const CarryingRow* vehicle = equip.isVehicle() ? tables.Carrying.find(equip.ProId) : nullptr) {
    return equipPower({.Live = vehicle->Live});
  }
  if (const PropertyRow* row = tables.Property.find(equip.ProId, equip.Level)) return equipPower(*row);
  warnOfData("not this equip {}", raw(equip.ItemId));
  return 0;
}

WeaponValues calWeaponMilPowerByItemIdAndLevelAndHeroInfo(const JsonMgr& tables, const Loadout& hero,
                                                          const OwnedGoods& weapon) {
  const PropertyRow* own = tables.Property.find(weapon.ProId, weapon.Level);
  WeaponValues values{
      .hurt = calWeaponFinalHurt(tables, hero, weapon),
      .shootSpeed = calWeaponFinalShootSpeed(tables, hero, weapon),
      .bulletBox = calWeaponFinalBulletBox(tables, hero, weapon),
      .reloadTime = calWeaponFinalKreloadTime(tables, hero, weapon),
      .firingRange = own ? calWeaponFinalBulletTime(tables, hero, weapon) * own->BulletSpeed : 0,
      .accuracy = calWeaponFinalAccuracy(tables, hero, weapon)};

  const double level = weapon.Level;
  const double sight = partLevel(tables, weapon, COMPONENT_TYPE::GUNSIGHT);
  // At weapon level 10, a sight of level 10 adds 0.5 * 0.1 and an accuracy of 367 adds 0.5 * 0.54,
  // which makes 1.32.
  const double aim = 1 + share(sight, level + sight) * kSightWeight +
                     share(values.accuracy, values.accuracy + level * kAccuracyPerLevel) * kAccuracyWeight;
  values.power = toPower(
      sustainedFire(kFireWeight, values.hurt, values.bulletBox, values.shootSpeed, values.reloadTime) * aim);
  return values;
}

int calHeroMilPower(const JsonMgr& tables, const Loadout& hero) {
  int power = 0;
  for (const OwnedGoods* piece : hero.clothes) {
    // Costumes and vehicles stay out of the total. Each counted piece is already rounded up, so
    // two pieces of 101 points add 4, not 3.
    if (!piece->isCostume() && !piece->isVehicle()) power += calEquipMilPowerByItemIdAndLevel(tables, *piece);
  }
  for (const OwnedGoods* weapon : hero.weapons) {
    power += calWeaponMilPowerByItemIdAndLevelAndHeroInfo(tables, hero, *weapon).power;
  }
  return power;
}

}  // namespace dusk::CalMilPower
