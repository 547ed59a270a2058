/*
 * Lets a vehicle's box lean with the ground and tracks the floors under it. The unit's body is
 * hinged to an anchor body and turns up to a limit, while a thin sensor below the box feeds the
 * floor count behind standObj. A jump locks the angle, and the next floor met unlocks it.
 */
#include "battle/unit/Chassis.h"

#include "battle/unit/MonsterBase.h"
#include "battle/world/BodyFactory.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

constexpr float kMaxTilt = 3.14f / 6;  // radians
constexpr float kSensorDepth = 10;
constexpr float kSensorInset = 10;

}  // namespace

Chassis::Chassis(MonsterBase& unit) : m_unit(unit) {
  holdBody(BodyFactory::createBody(BodyType::Dynamic, unit.body.position()));
  // A zero mask keeps the anchor's box from colliding with anything.
  body.addFixture({.shape = BoxShape{1, 1}, .categoryBits = unit.categoryBits, .maskBits = 0});
  body.hinge(unit.body, kMaxTilt);
  createJumpSensor();
  unit.body.setFixedRotation(false);
}

void Chassis::createJumpSensor() {
  const UnitConfig& row = m_unit.config;
  // With bodyH 100 the sensor is centred at -55 and spans -50 to -60, right under the box.
  m_unit.body.addFixture(
      {.shape = BoxShape{row.bodyW - kSensorInset, kSensorDepth, {0, -(row.bodyH + kSensorDepth) / 2}},
       .density = 1e-7f,
       .isSensor = true,
       .categoryBits = ConstBitTypeLift,
       .maskBits = ConstBitTypeFloor});
}

void Chassis::followTilt() {
  m_unit.rotateDeg = -m_unit.body.angle();
  m_unit.skeletonNode->setRotation(m_unit.rotateDeg);
}

void Chassis::updateGroundNum(int delta, const FloorObject* floor) {
  m_groundNum += delta;
  if (delta > 0 && m_groundNum > 0) {
    m_unit.jumping = false;
    m_unit.body.setFixedRotation(false);
  } else if (delta < 0 && m_groundNum < 0) {
    m_unit.jumping = true;
  }

  const FloorObject*& standObj = m_unit.standObj;
  if (m_groundNum == 0) {
    m_tempFloor = standObj = nullptr;
  } else if (m_groundNum >= 2 && standObj) {
    // A second floor becomes the one stood on; the first is kept to fall back to if the second is
    // left first.
    m_tempFloor = std::exchange(standObj, floor);
  } else if (delta < 0 && m_groundNum == 1) {
    if (m_tempFloor && standObj == floor) standObj = m_tempFloor;
  } else {
    standObj = floor;
  }
}

void Chassis::jump() {
  m_unit.body.setFixedRotation(true);
  m_unit.MonsterBase::jump();
}

AnimationSet vehicleAnimations() {
  using enum Monster_States;
  return {{Stand, "idle"},   {Run, "walk"},          {Jump, "jump"},
          {RunJump, "jump"}, {BackWalk, "backwalk"}, {Shoot, "attack"}};
}

}  // namespace dusk
