#pragma once

#include "core/config/BattleConstants.h"
#include "engine/physics/PhysicsNode.h"

namespace dusk {

class MonsterBase;
struct FloorObject;

// What a ground vehicle of either side drives on: a hinge that lets its body tilt with the floor, and a
// sensor that counts the floors under it. It is a child of the unit, and its own body is the hinge's anchor.
class Chassis : public PhysicsNode {
 public:
  // The unit must have its body and its box.
  explicit Chassis(MonsterBase& unit);

  // Turns the figure to the body's angle, and sets the unit's `rotateDeg`.
  void followTilt();
  // The sensor has met (1) or left (-1) a floor.
  void updateGroundNum(int delta, const FloorObject* floor);
  // Holds the body's angle until the next floor, also when the jump is refused.
  void jump();

 private:
  void createJumpSensor();

  MonsterBase& m_unit;
  int m_groundNum = 0;
  const FloorObject* m_tempFloor = nullptr;  // the earlier floor, while the sensor touches two
};

// The animations of a vehicle, which neither squats, flinches nor falls over.
AnimationSet vehicleAnimations();

}  // namespace dusk
