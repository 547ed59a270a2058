/*
 * Launches what monsters throw, sets off bombs and plays effects. A projectile takes its owner and
 * accuracy from the thrower and gets its body and its push in the constructor; it then ends by its
 * life timer or through vanish. Blasts, trails and free effects are children of the map, so they
 * don't hang on the node that caused them.
 */
#include "battle/weapon/Projectile.h"

#include <cmath>

#include "battle/hero/Hero.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

constexpr Seconds kOneStep = 0.01;

Node& level() { return GameTools::getInstance().map().map(); }

}  // namespace

Projectile::Projectile(MonsterBase& thrower, double hitDamage, const Throw& spec)
    : m_sprite(spec.image.empty() ? &add<Sprite>() : &add<Sprite>(spec.image)) {
  owner = thrower;
  damage = hitDamage;
  accuracy = thrower.accuracy;
  degree = 0;
  setCascadeOpacity(true);
  // Turned round to fly left, it would be upside down.
  m_sprite->setFlippedY(polar(1, spec.body.angle).x < -0.01f);

  // The body has to exist before the push and the spin can act on it. The push follows the throw's
  // own degree, not the body's angle, so the two may differ.
  bindBody(BodyFactory::createAttackBody3(spec.body));
  body.applyImpulse(polar(spec.impulse, spec.degree));
  body.setAngularVelocity(spec.spin);
  if (spec.life > 0) runAction(act::sequence(act::delay(spec.life), act::removeSelf()));
}

Projectile& Projectile::launch(MonsterBase& thrower, double hitDamage, const Throw& spec) {
  return level().addChild(make<Projectile>(thrower, hitDamage, spec), kProjectileZOrder);
}

void Projectile::vanish() {
  hited = true;
  // The body goes into the queue that updateBodys empties, because a body can't be destroyed in
  // the middle of a contact.
  BodyFactory::preRemoveBody(body);
  removeFromParent();
}

ParticleSystem& Projectile::addTrail(int zOrder) {
  return followWithParticles(*this, "battle/effect/fire_ball.plist", zOrder);
}

Throw straightThrow(std::string_view image, Size size, Vec2 from, float degree, double impulse,
                    Seconds life) {
  // One angle serves both the nose and the push. With rotation and gravity off, the nose stays on
  // the line of flight.
  return {.image = image,
          .body = {.shape = BoxShape{size.width, size.height},
                   .pos = from,
                   .angle = degree,
                   .noRotate = true,
                   .noGravity = true},
          .impulse = impulse,
          .degree = degree,
          .life = life};
}

void detonate(const Attacker& owner, double accuracy, Vec2 centre, float radius, double share) {
  auto& blast = level().add<ScriptedAttack>();
  blast.owner = owner;
  blast.damage = shareOfPlayerHp(share);
  blast.accuracy = accuracy;
  blast.degree = 0;
  blast.onBlast = [&blast](MonsterBase*) { blast.hited = true; };
  blast.bindBody(BodyFactory::createBody(BodyType::Dynamic, centre, true));
  // The false makes it a monster-side sensor, whose mask holds heroes alone.
  blast.body.addFixture(BodyFactory::createBombShape(radius, false));
  blast.runAction(act::sequence(act::delay(kOneStep), act::removeSelf()));
}

double shareOfPlayerHp(double share) {
  const Hero* player = GameTools::getInstance().getHero();
  // Rounded down: a quarter of 1250 hit points is 312. Without a player the share is 0.
  return player ? std::floor(share * player->attr.maxHp) : 0;
}

Sprite& showEffect(std::string_view name, Seconds perFrame, Vec2 place, float scale) {
  Sprite& effect = showEffectOn(level(), name, perFrame, scale);
  effect.setPosition(place);
  return effect;
}

Sprite& showEffectOn(Node& parent, std::string_view name, Seconds perFrame, float scale) {
  Sprite& effect = parent.addChild(AnimationUtil::createEffectAni(name, perFrame), kProjectileZOrder);
  effect.setScale(scale);
  return effect;
}

ParticleSystem& followWithParticles(Node& node, std::string_view file, int zOrder) {
  auto& particles = level().addChild(AnimationUtil::createParticle(file, ParticlePosition::Relative), zOrder);
  // Set once by hand, or the first particles would appear at the map's origin before the timer's
  // first tick.
  particles.setPosition(node.position());
  particles.setRemoveOnFinish(true);
  StartNodeTimer(
      particles,
      [&particles, followed = Handle(&node)] {
        // The handle turns empty when the node is gone. The emitter then stops, and removes
        // itself, along with this timer, after its last particle has faded.
        followed ? particles.setPosition(followed->position()) : particles.stop();
      },
      kOneStep);
  return particles;
}

}  // namespace dusk
