/*
 * Alternates sniper shots with a thrown doll, and lets dolls work in pairs through the hero's bear
 * field. A doll that finds the field empty hangs a bear on the hero; one that finds it set blows
 * that bear up.
 */
#include "battle/monster/special/MonsterClown.h"

#include "battle/hero/Hero.h"
#include "battle/weapon/Projectile.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

constexpr int kShotsBetweenDolls = 3;
constexpr std::string_view kDollImage = "xiaochou.png";
constexpr Seconds kMarkTime = 10;
constexpr double kSecondDollFactor = 5;

void mark(Hero& hero) {
  Sprite& bear = hero.addChild(make<Sprite>(kDollImage), 10);
  bear.setPositionY(20);
  bear.runAction(act::sequence(act::delay(kMarkTime), act::removeSelf()));
  hero.bear = &bear;
}

void setOffMark(Hero& hero, AttackNode& doll) {
  // The effect takes its place from the bear, so it must come before the removal.
  showEffectOn(hero, EffectConfig::MissileBomb, 0.05, 2).setPosition(hero.bear->position());
  hero.bear->removeFromParent();
  // The factor goes onto the doll before hurtBase() receives it: a doll of 20 hits for 100.
  doll.damage *= kSecondDollFactor;
  hero.hurtBase(doll);
}

}  // namespace

void MonsterClown::strike() {
  // The counter passes through 0, 1 and 2 for shots; at 3 the doll is due and the count restarts,
  // so every fourth strike is a doll.
  if (m_attackTimes < kShotsBetweenDolls) {
    ++m_attackTimes;
    return shoot(GunType::SniperGun);
  }
  m_attackTimes = 0;
  Moves::halt(*this, 2, 2);
  // Damage is fixed here, while hand position and aim are taken at the throw a second later.
  Moves::afterWindUp(*this, 1, [this, hit = getTotalAttackDamage()] { throwDoll(hit); });
  playOnce("attack2");
}

void MonsterClown::throwDoll(double dollDamage) {
  Projectile& doll = Projectile::launch(
      *this, dollDamage, straightThrow(kDollImage, {60, 40}, getGunHeadPos(), targetDeg(), 200, 2));
  doll.onFloor = [&doll](const FloorObject*) { doll.vanish(); };
  doll.onBlast = [&doll](MonsterBase* victim) {
    auto& struck = dynamic_cast<Hero&>(*victim);
    struck.bear ? setOffMark(struck, doll) : mark(struck);
    doll.vanish();
  };
}

}  // namespace dusk
