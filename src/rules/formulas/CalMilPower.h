#pragma once

#include "rules/formulas/Loadout.h"

namespace dusk {

// The codes of `Title.Property1` and `Property2`.
enum class TitleBonus { None = -1, Live = 1, Hurt = 2, ReLive = 3, ArmorHead = 4, Exp = 5 };

// A weapon's combat power and final values in the hands of one hero.
struct WeaponValues {
  int power = 0;
  double hurt = 0;
  double shootSpeed = 0;
  double bulletBox = 0;
  double reloadTime = 0;
  double firingRange = 0;
  double accuracy = 0;

  bool operator==(const WeaponValues&) const = default;
};

}  // namespace dusk

// Turns table rows and worn goods into numbers. Everything is in doubles and in a fixed order, powers round
// up and attributes down, and a row that is missing contributes 0.
namespace dusk::CalMilPower {

// Combat power. The base powers are those of an item at its starting level, without a hero.
int calEquipBaseMilPowerByItemId(const JsonMgr& tables, ItemId item);
int calWeaponBaseMilPowerByItemId(const JsonMgr& tables, ItemId item);
int calEquipMilPowerByItemIdAndLevel(const JsonMgr& tables, const OwnedGoods& equip);
WeaponValues calWeaponMilPowerByItemIdAndLevelAndHeroInfo(const JsonMgr& tables, const Loadout& hero,
                                                          const OwnedGoods& weapon);
int calHeroMilPower(const JsonMgr& tables, const Loadout& hero);

// How a weapon shoots. The magazine is whole; the others have one decimal.
double calWeaponFinalHurt(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon);
double calWeaponFinalShootSpeed(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon);
double calWeaponFinalBulletBox(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon);
double calWeaponFinalKreloadTime(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon);
double calWeaponFinalBulletTime(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon);
double calWeaponFinalAccuracy(const JsonMgr& tables, const Loadout& hero, const OwnedGoods& weapon);

// How a hero lives, counting its first weapon. Ammunition and speed are whole; the others have one decimal.
double calHeroFinalLive(const JsonMgr& tables, const Loadout& hero);
double calHeroFinalReLive(const JsonMgr& tables, const Loadout& hero);
double calHeroFinalAmmunition(const JsonMgr& tables, const Loadout& hero);
double calHeroFinalSpeed(const JsonMgr& tables, const Loadout& hero);
double calHeroFinalArmorHead(const JsonMgr& tables, const Loadout& hero);

// The percentage that a title adds to one thing; 0 for title 0.
int titlePercent(const JsonMgr& tables, int titleId, TitleBonus bonus);
// The level of the part in a weapon's slot; 0 when it is empty.
int partLevel(const JsonMgr& tables, const OwnedGoods& weapon, COMPONENT_TYPE slot);

}  // namespace dusk::CalMilPower
