#pragma once

#include "battle/monster/MonsterKind.h"

namespace dusk {

// A flyer: it passes through floors, never stands still, and swings from side to side over its target.
class MonsterFly : public MonsterKind {
 public:
  explicit MonsterFly(UnitDataRef record);

  void update() override;
  void setMoving(bool on) override;
  void setMoveDegree(float degrees) override { moveDeg = degrees; }
  void setAttackMoveDeg() override;
  // Turns it back from the map's edges, and keeps it moving.
  void checkIsInMap();

  float moveDeg = 60;
  float attackDis = 560;  // how far from its target it swings and climbs
  bool moveUp = false;
  bool moveRight = false;

 protected:
  void initBits() override;
};

}  // namespace dusk
