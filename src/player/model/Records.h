#pragma once

#include "core/global/Secret.h"
#include "rules/formulas/CalCarrierPower.h"
#include "rules/formulas/OwnedGoods.h"
#include "rules/formulas/OwnedHero.h"

namespace dusk {

// Goods of the player's pack, with the values that PlayMgr keeps current on them. The vehicle values are 0 on
// anything but a vehicle.
struct GoodsRecord : OwnedGoods, CarrierValues {
  bool ifNeedRemove = false;  // it has had a lifetime whose end has not been acted on

  int BaseMilPower = 0;
  int MilPower = 0;  // of a weapon, 0 until it is first asked for
  Secret MilPowerSecret;
  double finalHurt = 0;
  double finalShootSpeed = 0;
  double finalBulletBox = 0;
  double finalKreloadTime = 0;
  double finalAccuracy = 0;
  double finalFiringRange = 0;
};

// One of the player's heroes. Expired goods stay on it, in slots of their own, until renewed or taken off.
struct HeroRecord : OwnedHero {
  int Gun = 0;
  HeroState State = HeroState::Fighting;
  ClothSlots outOfDateCloth;
  WeaponSlots outOfDateWeapon;
  int MilPower = 0;
  Secret MilPowerSecret;
};

}  // namespace dusk
