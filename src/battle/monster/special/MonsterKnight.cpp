/*
 * Steps through a fixed table of attacks, in which most strikes wind up and then throw a sword.
 * throwSword() supplies a blade that vanishes on any hit, and iceSword() replaces its blast
 * handler with one that freezes. The rain is a chain of delayed calls: raiseSword() sends up a
 * harmless blade, burstIfHigh() watches its height, rainFrom() picks one angle, and dropSword()
 * launches each falling sword.
 */
#include "battle/monster/special/MonsterKnight.h"

#include "battle/hero/Hero.h"
#include "battle/weapon/AttackFactory.h"
#include "battle/weapon/Projectile.h"
#include "core/config/EffectConfig.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr Size kSwordSize{150, 20};
constexpr double kSwordImpulse = 200;
constexpr Seconds kSwordLife = 3;
constexpr Seconds kBigWindUp = 1.3;
constexpr Seconds kFreezeTime = 3;
constexpr float kBurstHeight = 400;  // over the target
constexpr int kRainSwords = 6;

void freeze(Hero& hero) {
  // The old block goes before the life check, so a dead hero loses its ice and gets no new one,
  // and a living one never wears two.
  if (hero.ice) hero.ice->removeFromParent();
  if (!hero.alive) return;
  Moves::halt(hero, kFreezeTime);
  hero.skeletonNode->clearTracks();
  Sprite& ice = hero.addChild(make<Sprite>("battle/effect/bindong.png"), 10);
  ice.setPositionY(20);
  hero.ice = &ice;
  // The tracks were cleared for the freeze, so the state has to be set again to get the hero
  // animated; a hero without a state falls back to Stand.
  const auto thaw = [&hero] {
    hero.animation.clear();
    hero.setState(hero.state.value_or(Monster_States::Stand));
  };
  ice.runAction(act::sequence(act::after(kFreezeTime, thaw), act::removeSelf()));
}

}  // namespace

void MonsterKnight::strike() {
  // The order of the entries is the order of the attacks, and the index wraps at the table's size,
  // so an entry can be added or removed here alone.
  static constexpr void (MonsterKnight::*kCycle[])() = {&MonsterKnight::sword, &MonsterKnight::sword,
                                                        &MonsterKnight::sword, &MonsterKnight::iceSword,
                                                        &MonsterKnight::swordRain};
  (this->*kCycle[m_attackTimes])();
  m_attackTimes = (m_attackTimes + 1) % std::size(kCycle);
}

void MonsterKnight::sword() {
  AttackFactory::holdStill(*this, 0.6);
  // Damage is captured as the wind-up begins, but throwSword() aims only when the blade leaves.
  Moves::afterWindUp(*this, 0.5, [this, hit = getTotalAttackDamage()] { throwSword("jian.png", hit); });
  playOnce("attack5");
}

void MonsterKnight::iceSword() {
  Moves::halt(*this, 1.5, 1.5);
  Moves::afterWindUp(*this, kBigWindUp, [this, hit = getTotalAttackDamage()] {
    Projectile& blade = throwSword("jian_light.png", hit);
    // This takes the place of the handler set by throwSword(), so it has to remove the blade
    // itself.
    blade.onBlast = [&blade](MonsterBase* victim) {
      blade.vanish();
      freeze(dynamic_cast<Hero&>(*victim));
    };
  });
  playOnce("attack7");
}

Projectile& MonsterKnight::throwSword(std::string_view image, double swordDamage) {
  Projectile& blade = Projectile::launch(
      *this, swordDamage,
      straightThrow(image, kSwordSize, inFront(60, 20), targetDeg(), kSwordImpulse, kSwordLife));
  blade.onBlast = [&blade](MonsterBase*) { blade.vanish(); };
  blade.onFloor = [&blade](const FloorObject*) { blade.vanish(); };
  return blade;
}

void MonsterKnight::swordRain() {
  Moves::halt(*this, 1.5, 1.5);
  Moves::afterWindUp(*this, kBigWindUp, [this] { raiseSword(); });
  playOnce("attack6");
}

void MonsterKnight::raiseSword() {
  // The blade climbs at 30 degrees to the side the knight faces; 150 is the mirror image to the
  // left.
  Throw spec = straightThrow("jian_light.png", kSwordSize, inFront(40, 80), dir == 1 ? 30 : 150, 300, 0);
  // With an empty mask it meets nothing on its way up, so the watch below is what ends its flight.
  spec.body.maskBits = 0;
  Projectile& blade = Projectile::launch(*this, 0, spec);
  // The blade can outlive the knight, so the timer holds a handle and not a bare this. Once the
  // knight is gone, the blade vanishes without a burst.
  const auto watch = [&blade, knight = Handle(this)] {
    if (!knight || knight->burstIfHigh(blade.position())) blade.vanish();
  };
  StartNodeTimer(blade, watch, 0.1);
}

bool MonsterKnight::burstIfHigh(Vec2 place) {
  // True without a burst: the caller removes the blade and no rain follows.
  if (!target()) return true;
  // The height is measured against where the target is now: for one at 120 the blade must be above
  // 520. The check runs every 0.1 seconds, so the burst can come somewhat higher.
  if (place.y <= target()->position().y + kBurstHeight) return false;
  showEffect(EffectConfigLin::effect_ice_baozha1, 0.03, place);
  Moves::unlessDead(*this, 0.4, [this, place] { rainFrom(place); });
  return true;
}

void MonsterKnight::rainFrom(Vec2 sky) {
  if (!target()) return;
  // One angle serves all six swords, so they fall in parallel and don't follow a target that moves
  // on.
  const auto degree = static_cast<float>(CalUtil::calTwoPosDeg(sky, target()->position()));
  for (int i = 0; i < kRainSwords; ++i) {
    // The starts are spread from 0 to 0.15 seconds.
    Moves::afterWindUp(*this, i * 0.03, [this, sky, degree] { dropSword(sky, degree); });
  }
}

void MonsterKnight::dropSword(Vec2 sky, float degree) {
  const Vec2 from = sky + Vec2(Moves::scatter(-59, 60), -20);
  Throw spec = straightThrow("jian2.png", kSwordSize, from, degree, kSwordImpulse, kSwordLife);
  spec.body.isSensor = true;
  Projectile& blade = Projectile::launch(*this, getTotalAttackDamage(), spec);
  blade.onBlast = [&blade](MonsterBase*) {
    showEffect(EffectConfigLin::effect_ice_baozha, 0.05, blade.position());
    blade.vanish();
  };
}

}  // namespace dusk
