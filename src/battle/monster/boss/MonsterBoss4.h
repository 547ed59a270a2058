#pragma once

#include <array>

#include "battle/monster/boss/VehicleBoss.h"

namespace dusk {

// The rolling fortress: it fires on the move and crushes whoever touches it. Its salvo is nine rockets that
// come down on three marks around its target.
class MonsterBoss4 : public VehicleBoss {
 public:
  explicit MonsterBoss4(UnitDataRef record) : VehicleBoss(std::move(record)) {}

  void attack() override;
  Vec2 getGunHeadPos() const override;
  void updateBonesRotation() override;

 protected:
  void extraInit() override;
  void angryAttack() override;

 private:
  static constexpr int kTubes = 3;

  void createAttackBody();
  void startCrushing(MonsterBase& victim);
  // Null handles without a target.
  std::array<Handle<Node>, kTubes> createRocketGoalNodes() const;
  std::array<Vec2, kTubes> getRocketGunPos() const;
};

}  // namespace dusk
