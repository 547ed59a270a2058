/*
 * Throws a hook along a line fixed at its creation and brings it back on the same line. It has no
 * body until the wind-up is over; from then on a tick stretches the chain, drags the catch and
 * watches for the end. A catch or the time limit turns it round, and meeting the robot on the way
 * back finishes it. finish() lets go of both the catch and the robot.
 */
#include "battle/monster/special/RobotHook.h"

#include "battle/monster/special/MonsterRobot.h"
#include "battle/world/BodyFactory.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace dusk {
namespace {

constexpr double kSpeed = 80;  // m/s
constexpr Seconds kWindUp = 0.15;
constexpr Seconds kTimeOut = 0.2;
constexpr float kChainWidth = 32;
constexpr int kOutwardMask = ConstBitTypeHero + ConstBitTypeFloor;

}  // namespace

RobotHook::RobotHook(MonsterRobot& robot) : m_robot(&robot), m_aim(robot.targetDeg()) {
  arm(robot);
  // The robot can die during the wind-up, and launch() reads its position, so the check has to
  // come first.
  runAction(act::after(kWindUp, [this] { isRobotAlive() ? launch() : finish(); }));
}

void RobotHook::launch() {
  m_state = State::FlyingOut;
  m_throwPoint = m_robot->inFront(0, -7);
  bindBody(BodyFactory::createAttackBody3({.shape = BoxShape{60, 60},
                                           .pos = m_throwPoint,
                                           .angle = m_aim,
                                           .noRotate = true,
                                           .noGravity = true,
                                           .isSensor = true,
                                           .categoryBits = ConstBitTypeGouzi,
                                           .maskBits = kOutwardMask}));
  body.setVelocity(polar(kSpeed, m_aim));
  m_chain = &add<Sprite>("battle/bullet/gouzi1.png");
  // Anchored at its right end, at the hook, so that a longer chain grows back towards the robot.
  m_chain->setAnchor({1, 0.5f});
  add<Sprite>("battle/bullet/gouzi2.png");
  // At 80 m/s for 0.2 s the hook gets at most 16 m out. If a catch has turned it already, this
  // only sets the same return again.
  runAction(act::after(kTimeOut, [this] { turnBack(); }));
  runAction(act::forever(act::after(0.01, [this] { tick(); })));
}

void RobotHook::turnBack() {
  m_state = State::Returning;
  // The outward mask leaves monsters out, so that the hook does not meet its own robot at the
  // start. On the way back it has to meet him, and other monsters can be caught as well.
  body.setMaskOfAllFixtures(kOutwardMask + ConstBitTypeMonster);
  body.setVelocity(-polar(kSpeed, m_aim));
}

void RobotHook::tick() {
  // The distance from the throw point measured along the aim. With an aim of 0 and a throw point
  // at x = 100, a hook at x = 400 has a reach of 300; below 0 it has passed the point.
  const float reach = glm::dot(body.position() - m_throwPoint, polar(1, m_aim));
  // A robot that was pushed off the line is never met, and must not wait for ever.
  if (!isRobotAlive() || (m_state == State::Returning && reach < 0)) return finish();
  m_chain->setRepeating({std::max(reach, 1.f), kChainWidth});
  if (m_catchMonster) m_catchMonster->body.setVelocity(body.velocity());
}

void RobotHook::collideWithMonster(MonsterBase& unit) {
  if (&unit != m_robot.get()) {
    turnBack();
    // A new catch replaces the old one, which would otherwise keep the speed of the hook.
    if (m_catchMonster) m_catchMonster->resetXYSpeed();
    m_catchMonster = &unit;
    unit.stopTime = 1;
    return;
  }
  finish();
  if (!m_catchMonster) return;
  m_catchMonster->stopTime = 0.2;
  // Cleared before the attack, because a kind that loses its turn while stopTime runs would not
  // strike.
  m_robot->stopTime = 0;
  m_robot->attack();
}

void RobotHook::finish() {
  if (m_catchMonster) m_catchMonster->resetXYSpeed();
  if (m_robot) m_robot->stop = false;
  removeFromParent();
}

bool RobotHook::isRobotAlive() const { return m_robot && m_robot->alive; }

}  // namespace dusk
