#pragma once

#include "battle/monster/MonsterKind.h"

namespace dusk {

// A headless walker on the heroes' rig that fires from a carried gun, at a quicker cadence than its record's.
class MonsterRange : public MonsterKind {
 public:
  explicit MonsterRange(UnitDataRef record);

  void update() override;
  void updateBonesRotation() override;
  Vec2 getGunHeadPos() const override;

 protected:
  void initBits() override;
};

}  // namespace dusk
