/*
 * Turns an attack pattern into timed steps on one unit: a pause, an animation, and a hit box, a
 * thrown object or a bullet that does the harm. Later steps are scheduled on `unit.attacks()`,
 * while a thrown object, once released, runs on actions of its own. The monsters' gun patterns
 * take a record from `monsterShot`, change what differs and pass it to `shoot`; the beam fills in
 * its own record.
 */
#include "battle/weapon/AttackFactory.h"

#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/weapon/HitBox.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/audio/AudioUtil.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"

namespace dusk::AttackFactory {
namespace {

constexpr Seconds kThrowTime = 0.7;
constexpr Seconds kThrownLife = 1;
constexpr float kThrownRadius = 30;
constexpr float kThrowImpulse = 100;
constexpr float kThrownSpin = -15;
constexpr float kDashImpulse = 900;
constexpr float kDashDamping = 10;
constexpr float kSwingReach = 200;

// Replaces the stop time and leaves `shootTime` alone, so a pattern that must also delay the next
// attack goes through `holdStill` or sets it itself.
void stand(MonsterBase& unit, Seconds busy) {
  unit.stopTime = busy;
  if (unit.moving) unit.setMoving(false);
}

// It lives on the map, so it finishes its flight whatever becomes of the thrower.
ScriptedAttack& throwObject(MonsterBase& unit, std::string_view image, float degree, SoundId sound) {
  auto& object = GameTools::getInstance().map().addChildByHeroZOrder(make<ScriptedAttack>());
  // Owner, damage and accuracy are taken now, at the release, and not when the attack began.
  object.arm(unit);
  object.add<Sprite>(image);
  // The impulse and the spin below act on the body, so it has to be bound first.
  object.bindBody(BodyFactory::createAttackBody2(kThrownRadius, unit.inFront(60, 100)));
  object.body.applyImpulse(polar(kThrowImpulse, degree));
  object.body.setAngularVelocity(kThrownSpin);
  object.runAction(act::sequence(act::delay(kThrownLife), act::removeSelf()));
  AudioUtil::playSoundByDis(sound, &unit);
  return object;
}

void throwAxe(MonsterBase& unit, float degree) {
  ScriptedAttack& axe = throwObject(unit, "futou.png", degree, SoundId::Blade);
  // The generic parameter lets one lambda serve both hooks, which pass a `MonsterBase*` and a
  // `const FloorObject*`.
  const auto vanish = [&axe](const auto*) {
    // The hook runs inside the world step and belongs to the axe, so removing the axe here would
    // destroy the function while it is being called. The short delay moves the removal out of
    // both.
    performWithDelay(
        axe, [&axe] { axe.removeFromParent(); }, 0.01);
  };
  axe.onBlast = vanish;
  axe.onFloor = vanish;
}

void shoot(MonsterBase& unit, const BulletRecord& shot) {
  BulletFactory::createBullet(shot);
  unit.playOnce("attack");
}

}  // namespace

// A snapshot of muzzle, aim and damage at the moment of the call; the caller may change its copy
// before shooting. Fields left out keep their defaults, so the shot is single, does not home and
// takes the gun's own image.
BulletRecord monsterShot(MonsterBase& unit, GunType gun) {
  return {.owner = unit,
          .gunType = gun,
          .position = unit.getGunHeadPos(),
          .degree = unit.targetDeg(),
          .speed = unit.data->BulletSpeed,
          .time = unit.data->BulletTime,
          .damage = unit.getTotalAttackDamage(),
          .accuracy = unit.accuracy,
          .size = Size{50, 30}};
}

void holdStill(MonsterBase& unit, double busy) {
  stand(unit, busy);
  // Only ever lengthens the wait: with `busy` at 0.7, a `shootTime` of 2 stays 2, and one of 0.3
  // becomes 0.7.
  unit.shootTime = std::max(unit.shootTime, busy);
}

void attack_1(MonsterBase& unit) {
  stand(unit, unit.getTotalShootDelay());
  HitBox::open(unit, {.w = 40, .h = 80, .forward = 60, .delay = 0.4, .life = 0.4});
  unit.playOnce("attack");
}

void attack_3(MonsterBase& unit) {
  holdStill(unit, kThrowTime);
  // The aim is read at the release, 0.4 s into the attack, so the ball goes where the target is by
  // then.
  const auto release = [&unit] {
    ScriptedAttack& ball = throwObject(unit, "glq.png", unit.targetDeg(), SoundId::Throw);
    // A hit only makes a sound. The ball is not removed by it and flies on until `kThrownLife`
    // runs out.
    ball.onBlast = [&ball](MonsterBase*) { AudioUtil::playSoundByDis(SoundId::ThrowHit, &ball); };
  };
  performWithDelay(unit.attacks(), release, 0.4);
  unit.playOnce("attack");
}

void attack_4(MonsterBase& unit) {
  holdStill(unit, kThrowTime);
  // Both captures of `degree` are made in this loop, before either axe flies, so the two share the
  // opening aim even if the target moves. The starting point is still worked out at each release.
  for (const Seconds delay : {0.15, 0.4})
    performWithDelay(
        unit.attacks(), [&unit, degree = unit.targetDeg()] { throwAxe(unit, degree); }, delay);
  unit.playOnce("attack");
}

void attack_5(MonsterBase& unit) { shoot(unit, monsterShot(unit, GunType::RifleGun)); }

void attack_6(MonsterBase& unit) {
  holdStill(unit, 0.5);
  HitBox::open(unit, {.w = 80, .h = 110, .forward = 60, .delay = 0.1, .life = 0.4, .sound = SoundId::Blade});
  unit.playOnce("attack");
}

void attack_7(MonsterBase& unit) { shoot(unit, monsterShot(unit, GunType::SniperGun)); }

void attack_8(MonsterBase& unit) {
  BulletRecord shot = monsterShot(unit, GunType::ShotGun);
  // Any number above 1 gives the same fixed spread of five; this is no count of pellets.
  shot.many = 4;
  shoot(unit, shot);
}

// Runs as a chain: the dash after 0.4 s, the turn 0.2 s later and the recovery 0.5 s after that,
// 1.1 s in all. `stop` and the damping are changed on the way and put back by `recover`, so a new
// step belongs before it.
void attack_9(MonsterBase& unit) {
  stand(unit, unit.getTotalShootDelay());
  unit.stop = true;
  // Fixed at the start, so that the dash and the turn agree on a direction even if the unit is
  // turned during the wind-up.
  const int facing = unit.dir;
  const auto dash = [&unit, facing] {
    unit.setDirection(facing);
    HitBox& blade = HitBox::open(unit, {.w = 180,
                                        .h = 40,
                                        .forward = 90,
                                        .up = 20,
                                        .life = 0.2,
                                        .oneHit = true,
                                        .attached = true,
                                        .sound = SoundId::Pierce});
    // Doubles this one box; the slash after the turn keeps its ordinary damage.
    blade.damage *= 2;
    unit.body.applyImpulse({kDashImpulse * static_cast<float>(facing), 0});
    // Brakes the dash, which would otherwise carry on at the speed of the impulse. It stays on
    // until `recover` sets it to 0.
    unit.body.setLinearDamping(kDashDamping);
  };
  const auto turn = [&unit, facing] {
    // Whatever is left of the dash is cancelled before the unit turns to slash behind it.
    unit.resetXYSpeed();
    unit.setDirection(-facing);
    unit.playOnce("attack3");
    HitBox::open(unit, {.w = 200, .h = 130, .forward = 100, .delay = 0.4, .life = 0.1, .oneHit = true});
  };
  const auto recover = [&unit] {
    unit.body.setLinearDamping(0);
    unit.stop = false;
  };
  unit.attacks().runAction(
      act::sequence(act::after(0.4, dash), act::after(0.2, turn), act::after(0.5, recover)));
  unit.playOnce("attack");
}

void attack_10(MonsterBase& unit) {
  BulletRecord shot = monsterShot(unit, GunType::PistolGun);
  // Concerns the body only. `penetrateTimes` stays 0, so the first unit struck still ends the
  // bullet.
  shot.penetrative = true;
  shoot(unit, shot);
}

void attack_11(MonsterBase& unit) {
  // At exactly 200 the unit still swings; beyond that it fires.
  if (unit.targetDis() <= kSwingReach) {
    // The swing has an attack interval of its own, taken from `aSpeed2`.
    unit.shootTime = unit.getTotalShootDelay(unit.config.aSpeed2);
    stand(unit, 0.7);
    HitBox::open(unit,
                 {.w = 200, .h = 200, .forward = 100, .up = 30, .delay = 0.4, .life = 0.4, .oneHit = true});
    unit.playOnce("attack1");
    return;
  }
  BulletRecord shot = monsterShot(unit, GunType::RifleGun);
  shot.accuracy = 1;
  // Kept apart because the loop overwrites `shot.position`. Each height counts from the muzzle:
  // for a muzzle at y 100 the bullets start at 85, 100, 115 and 130, and fly parallel.
  const Vec2 muzzle = shot.position;
  for (const float rise : {-15.f, 0.f, 15.f, 30.f}) {
    shot.position = muzzle + Vec2{0, rise};
    shoot(unit, shot);
  }
}

void attack_131(MonsterBase& unit) {
  // The unit's data must hold card data, since the damage comes from it and not from the unit's
  // attack.
  const CardData& card = unit.data->cardData.value();
  // The roll is a percentage: a base of 200 and a roll of 110 give 220. `isHero` sets the side of
  // the final blast area, while the flying body takes its side from the owner.
  BulletRocket& beam = BulletFactory::createRocketBullet(
      {.owner = unit,
       .gunType = GunType::RocketGun,
       .bulletRes = std::string(unit.config.bulletRes.empty() ? "guangsu_011.png" : unit.config.bulletRes),
       .position = unit.getBonePos("bone14") - Vec2{0, 100},
       .degree = unit.config.attackDeg1.value_or(unit.attackDeg),
       .speed = 2000,
       .time = 2,
       .damage = card.baseDamage * rollBetween(card.attackLow1, card.attackMax1) / 100,
       .size = Size{250, 50},
       .isHero = true,
       .penetrative = true,
       .noParticle = true});
  // Hung on the sprite, so the effect moves and disappears with the beam.
  beam.sprite()
      .addChild(AnimationUtil::createEffectAni(EffectConfigLin::guangsu, 0.02, true))
      .setAnchor({0, 0});
}

}  // namespace dusk::AttackFactory
