#pragma once

#include "battle/monster/boss/VehicleBoss.h"

namespace dusk {

// The steel beast: it slams what is near, shells what is far, and its salvo is three rockets.
class MonsterBoss2 : public VehicleBoss {
 public:
  explicit MonsterBoss2(UnitDataRef record);

  void attack() override;
  Vec2 getGunHeadPos() const override;
  void updateBonesRotation() override;

 protected:
  void angryAttack() override;
};

}  // namespace dusk
