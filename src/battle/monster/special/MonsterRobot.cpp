/*
 * Picks an attack by distance, and switches once, on low hit points, to a rage that changes
 * animations, ranges and damage together. The hook belongs to the rage alone.
 */
#include "battle/monster/special/MonsterRobot.h"

#include "battle/monster/special/RobotHook.h"
#include "battle/weapon/AttackFactory.h"
#include "battle/weapon/HitBox.h"
#include "battle/weapon/Projectile.h"

namespace dusk {
namespace {

constexpr double kRagePercent = 30;
constexpr float kPunchReach = 220;
constexpr Seconds kBusy = 0.7;
constexpr HitBoxSpec kPunch{.w = 140, .h = 150, .forward = 130, .delay = 0.4, .life = 0.3};

}  // namespace

void MonsterRobot::initBits() {
  categoryBits = ConstBitTypeMonster;
  // The monster bit is missing, so it doesn't collide with bodies of that category.
  maskBits = ConstBitTypeFloor + ConstBitTypeBullet + ConstBitTypeGouzi;
}

void MonsterRobot::strike() {
  const bool enraged = m_robotState == State::Enraged;
  // Reach is tested first, so even an enraged robot punches at close range. Beyond 220 a calm one
  // does nothing, nor does an enraged one in mid-jump.
  if (targetDis() <= kPunchReach) {
    AttackFactory::holdStill(*this, kBusy);
    HitBox::open(*this, kPunch);
    playOnce(enraged ? "attack11" : "attack1");
  } else if (enraged && !jumping) {
    AttackFactory::holdStill(*this, kBusy);
    stop = true;
    parent()->addChild(make<RobotHook>(*this), kProjectileZOrder);
    playOnce("attack22");
  }
}

void MonsterRobot::subHpExtra(double) {
  // The state check lets angry() run a single time, which matters because it multiplies damage in
  // place: 20 becomes 200, and a second run would make it 2000.
  if (m_robotState == State::Normal && attr.getHpPercent() < kRagePercent) angry();
}

void MonsterRobot::angry() {
  using enum Monster_States;
  m_robotState = State::Enraged;
  Moves::halt(*this, 2);
  // The new names must be in place before setState() below picks an animation.
  animations = {{Stand, "idle1"}, {Run, "walk2"},     {Dead, "death1"},
                {Jump, "jump1"},  {RunJump, "jump1"}, {Hurt, "gethit1"}};
  setState(jumping ? Jump : Stand);
  playOnce("change");
  config.warnDis = 500;
  config.safeDis = 50;
  damage *= 10;
}

}  // namespace dusk
