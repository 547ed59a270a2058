/*
 * Opens a damage box for a unit, at once or after a delay, as a fixture on the unit's body or as a
 * body of its own. The node is armed first; build then places the shape and starts the countdown
 * to its removal.
 */
#include "battle/weapon/HitBox.h"

#include "battle/unit/MonsterBase.h"
#include "battle/world/BodyFactory.h"
#include "core/audio/AudioUtil.h"
#include "core/global/Timers.h"

namespace dusk {

HitBox& HitBox::open(MonsterBase& unit, const HitBoxSpec& spec) {
  auto& box = unit.attacks().add<HitBox>();
  box.arm(unit);
  box.m_oneHit = spec.oneHit;
  if (spec.delay > 0) {
    // The spec is copied, since the caller's may be gone when the timer fires.
    performWithDelay(
        box, [&box, &unit, spec] { box.build(unit, spec); }, spec.delay);
  } else {
    box.build(unit, spec);
  }
  return box;
}

void HitBox::build(MonsterBase& unit, const HitBoxSpec& spec) {
  const Vec2 centre = unit.inFront(spec.forward, spec.up);
  if (spec.attached) {
    // Subtracting the unit's position turns the place on the map into an offset from its body.
    m_blade = BodyFactory::createAttackFixture(unit.body, spec.w, spec.h, centre - unit.position());
    m_blade.setUserData(this);
  } else {
    holdBody(BodyFactory::createAttackBody(spec.w, spec.h, centre));
    body.setAngle(spec.angle);
  }
  if (spec.sound) AudioUtil::playSoundByDis(*spec.sound, &unit);
  performWithDelay(
      *this, [this] { removeFromParent(); }, spec.life);
}

void HitBox::blast(MonsterBase* victim) {
  if (m_oneHit) hited = true;
  ScriptedAttack::blast(victim);
}

void HitBox::onCleanup() {
  // The fixture sits on the unit's body, which can outlast this node, and its user data points
  // here.
  m_blade.destroy();
  ScriptedAttack::onCleanup();
}

}  // namespace dusk
