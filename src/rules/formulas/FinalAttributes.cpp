/*
 * Computes the final attributes of weapons and heroes with one shared calculation, steered by a
 * constant Formula for each attribute. The calculation starts from the hero's base row, collects
 * flat amounts and percentages from clothes, weapon and suit, and multiplies the flat sum by a
 * factor that also takes in title, VIP level, army and fitted part. The public functions choose
 * the formula and cut the result. Hero values pass the first weapon, which may be null.
 */
#include <cmath>

#include "rules/formulas/CalMilPower.h"
#include "rules/formulas/CalUtil.h"
#include "rules/tables/JsonMgr.h"

namespace dusk::CalMilPower {
namespace {

// How gear enters a value: a weapon's values weigh it by the factor of the gun kind.
enum class GearFactor { None, Multiply, Divide };

// What sets one attribute's formula apart from the others. A source that it lacks is null.
struct Formula {
  // Serves twice: it picks the amount in the hero, goods and suit rows, and weighGear reads the
  // gun kind's factor from the same column of WeaponCoe.
  double FlatAttributes::*flat;
  double Attributes::*percent;
  GearFactor gearFactor = GearFactor::None;
  COMPONENT_TYPE part = COMPONENT_TYPE::INVALID;
  int CarryingRow::*vehicle = nullptr;
  TitleBonus title = TitleBonus::None;
  int VipRow::*vip = nullptr;
  double Loadout::*army = nullptr;
  // Multiplies the whole result, whereas the percentages above are added together first.
  double HeroBaseRow::*scale = nullptr;
};

using A = Attributes;

constexpr Formula kHurt{
    &A::Hurt,         &A::HurtPer,      GearFactor::Multiply, COMPONENT_TYPE::BULLET, &CarryingRow::HurtPer,
    TitleBonus::Hurt, &VipRow::HurtPer, &Loadout::armyHurt,   &HeroBaseRow::HurtScale};
constexpr Formula kShootSpeed{&A::ShootSpeed, &A::ShootSpeedPer, GearFactor::Multiply,
                              COMPONENT_TYPE::EMITTER};
constexpr Formula kBulletBox{&A::BulletBox, &A::BulletBoxPer, GearFactor::Multiply,
                             COMPONENT_TYPE::BULLET_BOX};
// No part is named, because the loader multiplies the finished time in calWeaponFinalKreloadTime;
// a part named here would add its share to the factor.
constexpr Formula kReloadTime{&A::KreloadTime, &A::KreloadTimePer, GearFactor::Multiply};
constexpr Formula kBulletTime{&A::BulletTime, &A::BulletTimePer, GearFactor::Divide,
                              COMPONENT_TYPE::GUNSIGHT};
constexpr Formula kAccuracy{&A::Accuracy, &A::AccuracyPer, GearFactor::Multiply, COMPONENT_TYPE::STABLER};
constexpr Formula kLive{.flat = &A::Live,
                        .percent = &A::LivePer,
                        .vehicle = &CarryingRow::LivePer,
                        .title = TitleBonus::Live,
                        .vip = &VipRow::LivePer,
                        .army = &Loadout::armyLive,
                        .scale = &HeroBaseRow::LiveScale};
constexpr Formula kReLive{.flat = &A::ReLive, .percent = &A::ReLivePer, .title = TitleBonus::ReLive};
constexpr Formula kAmmunition{&A::Ammunition, &A::AmmunitionPer};
constexpr Formula kSpeed{&A::Speed, &A::SpeedPer};
constexpr Formula kArmorHead{.flat = &A::ArmorHead,
                             .percent = &A::ArmorHeadPer,
                             .title = TitleBonus::ArmorHead,
                             .vip = &VipRow::ArmorHeadPer};

// Takes int and double columns alike. A null row or a null column gives 0, which is how a formula
// leaves a source out.
template <class Row, class Column>
double cell(const Row* row, Column column) {
  return row && column ? row->*column : 0;
}

// What one source adds to an attribute.
struct Bonus {
  double flat = 0;
  double percent = 0;

  void add(const Attributes* row, const Formula& formula) {
    flat += cell(row, formula.flat);
    percent += cell(row, formula.percent);
  }
};

struct Sources {
  Bonus gear, weapon, suit, costume;
  double vehiclePercent = 0;
};

Sources collect(const JsonMgr& tables, const Formula& formula, const Loadout& hero,
                const OwnedGoods* weapon) {
  Sources sources;
  for (const OwnedGoods* piece : hero.clothes) {
    if (piece->isVehicle()) {
      // A vehicle gives a percentage from Carrying, and its Property row is not read. The value is
      // assigned, not added, so of several vehicles the last would count.
      sources.vehiclePercent = cell(tables.Carrying.find(piece->ProId), formula.vehicle);
    } else {
      Bonus& bonus = piece->isCostume() ? sources.costume : sources.gear;
      bonus.add(tables.Property.find(piece->ProId, piece->Level), formula);
    }
  }
  if (weapon) sources.weapon.add(tables.Property.find(weapon->ProId, weapon->Level), formula);
  for (const SuitIdRow* step : suitSteps(tables, hero.suit.Id)) {
    // Steps accumulate: with OrderNum 2, the steps of Order 1 and 2 both add their bonus and one
    // of Order 3 does not.
    if (step->Order <= hero.suit.OrderNum) sources.suit.add(step, formula);
  }
  return sources;
}

double weighGear(const JsonMgr& tables, const Formula& formula, double gear, const OwnedGoods* weapon) {
  // Hero formulas must leave here, since their weapon can be null and is dereferenced below.
  if (formula.gearFactor == GearFactor::None) return gear;
  const auto* kind =
      tables.WeaponCoe.findIf([&](const WeaponCoeRow& row) { return row.Type == weapon->SubType; });
  // A gun kind without a row gives factor 0, and the gear's flat amount then counts for nothing.
  // Gear of 20 becomes 30 when multiplied by 1.5, or 40 when divided by 0.5.
  const double factor = cell(kind, formula.flat);
  if (formula.gearFactor == GearFactor::Multiply) return gear * factor;
  return factor == 0 ? 0 : gear / factor;
}

// Nears 1 as the part's level outgrows the weapon's; 0 without a part.
double partShare(const JsonMgr& tables, const OwnedGoods* weapon, COMPONENT_TYPE slot) {
  const double part = weapon ? partLevel(tables, *weapon, slot) : 0;
  // A part of level 5 on a weapon of level 10 gives 5 / 15, about 0.33. Testing the part first
  // keeps a null weapon from being read.
  return part > 0 && weapon->Level + part > 0 ? part / (weapon->Level + part) : 0;
}

double evaluate(const JsonMgr& tables, const Formula& formula, const Loadout& hero,
                const OwnedGoods* weapon) {
  const HeroBaseRow* base = tables.Hero.find(hero.heroId);
  const Sources sources = collect(tables, formula, hero, weapon);
  const double flat = cell(base, formula.flat) + weighGear(tables, formula, sources.gear.flat, weapon) +
                      sources.weapon.flat + sources.suit.flat + sources.costume.flat;

  // The order of these terms shows in the truncated result.
  double factor = 1;
  for (const double percent :
       {sources.gear.percent, sources.weapon.percent, sources.suit.percent, sources.vehiclePercent,
        static_cast<double>(titlePercent(tables, hero.title, formula.title)), sources.costume.percent,
        cell(tables.Vip.find(hero.vip), formula.vip), cell(&hero, formula.army)}) {
    // Percentages add up and do not compound: 10 and 20 give 1.3, not 1.32. With a part share of
    // 0.5 the factor is 1.8, so a flat sum of 120 gives 216 before scaling.
    factor += percent / 100;
  }
  factor += partShare(tables, weapon, formula.part);
  return flat * factor * (base && formula.scale ? base->*formula.scale : 1);
}

double oneDecimal(double value) { return CalUtil::keepDecimalsNum(value, 1); }

}  // namespace

int titlePercent(const JsonMgr& tables, int titleId, TitleBonus bonus) {
  const TitleRow* title = tables.Title.find(titleId);
  // Without the test for None, a title with -1 in a property column would match.
  if (!title || bonus == TitleBonus::None) return 0;
  const int code = static_cast<int>(bonus);
  return (title->Property1 == code ? title->Percent1 : 0) + (title->Property2 == code ? title->Percent2 : 0);
}

int partLevel(const JsonMgr& tables, const OwnedGoods& weapon, COMPONENT_TYPE slot) {
  const EquipRow* part = tables.Equip.find(weapon.partIn(slot));
  // A fitted part is known by its item id alone, so its level is the one in the Equip table.
  return part ? part->Lv : 0;
}

double calWeaponFinalHurt(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon) {
  return oneDecimal(evaluate(tables, kHurt, hero, &weapon));
}

double calWeaponFinalShootSpeed(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon) {
  return oneDecimal(evaluate(tables, kShootSpeed, hero, &weapon));
}

double calWeaponFinalBulletBox(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon) {
  return std::floor(evaluate(tables, kBulletBox, hero, &weapon));
}

double calWeaponFinalKreloadTime(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon) {
  const double time = evaluate(tables, kReloadTime, hero, &weapon);
  // A loader scales the whole time by its share, so the lowest loader shortens it most.
  const double loader = partShare(tables, &weapon, COMPONENT_TYPE::LOADER);
  // A share of 0 means no loader and must not wipe out the time. For 2 seconds and a weapon of
  // level 10, a loader of level 10 gives 1.0 and one of level 30 gives 1.5.
  return oneDecimal(loader > 0 ? time * loader : time);
}

double calWeaponFinalBulletTime(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon) {
  return oneDecimal(evaluate(tables, kBulletTime, hero, &weapon));
}

double calWeaponFinalAccuracy(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon) {
  return oneDecimal(evaluate(tables, kAccuracy, hero, &weapon));
}

double calHeroFinalLive(const JsonMgr& tables, const Loadout& hero) {
  return oneDecimal(evaluate(tables, kLive, hero, hero.firstWeapon()));
}

double calHeroFinalReLive(const JsonMgr& tables, const Loadout& hero) {
  return oneDecimal(evaluate(tables, kReLive, hero, hero.firstWeapon()));
}

double calHeroFinalAmmunition(const JsonMgr& tables, const Loadout& hero) {
  return std::floor(evaluate(tables, kAmmunition, hero, hero.firstWeapon()));
}

double calHeroFinalSpeed(const JsonMgr& tables, const Loadout& hero) {
  return std::floor(evaluate(tables, kSpeed, hero, hero.firstWeapon()));
}

double calHeroFinalArmorHead(const JsonMgr& tables, const Loadout& hero) {
  return oneDecimal(evaluate(tables, kArmorHead, hero, hero.firstWeapon()));
}

}  // namespace dusk::CalMilPower
