/*
 * Gives a flyer piercing shots and a repeating bomb throw that runs on its own clock, apart from
 * the normal attack. `extraInit` starts that clock on a child node, and each round leads from
 * `bigAttack` through a short wind-up to `throwBomb`. The bomb then carries its own callbacks
 * until it bursts.
 */
#include "battle/monster/boss/MonsterBoss1.h"

#include "battle/monster/Moves.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/weapon/Projectile.h"
#include "core/config/EffectConfig.h"
#include "core/global/Timers.h"
#include "engine/action/Actions.h"

namespace dusk {
namespace {

constexpr Seconds kBombInterval = 10;
constexpr Seconds kBombWindUp = 0.5;
constexpr float kBlastRadius = 120;
constexpr double kBlastShare = 0.05;

}  // namespace

void MonsterBoss1::extraInit() {
  // Replaces the flyer's default distance of 560.
  attackDis = 750;
  m_timeNode = &add();
  m_timeNode->runAction(act::forever(act::after(kBombInterval, [this] { bigAttack(); })));
}

void MonsterBoss1::attack() {
  BulletRecord shot = Moves::bullet(*this);
  shot.penetrative = true;
  BulletFactory::createBullet(shot);
  playOnce("attack");
  appear();
}

void MonsterBoss1::bigAttack() {
  // The second number holds back the normal attack for 1.5 seconds, so that it does not cut into
  // the throw, which comes after 0.5.
  Moves::halt(*this, getTotalShootDelay(), 1.5);
  playOnce("attack2");
  appear();
  Moves::afterWindUp(*this, kBombWindUp, [this] { throwBomb(); });
}

// The start point and the aim are read at the release, not when the wind-up began.
void MonsterBoss1::throwBomb() {
  Projectile& bomb = Projectile::launch(*this, 0,
                                        {.image = "zd.png",
                                         .body = {.shape = BoxShape{50, 50},
                                                  .pos = getZhadanPos(),
                                                  .noRotate = true,
                                                  .friction = 1,
                                                  .restitution = 0},
                                         .impulse = 180,
                                         .degree = targetDeg()});
  // The touch itself is nobody's hit; only the blast hurts.
  const auto explode = [&bomb, thrower = std::exchange(bomb.owner, {})] {
    // The effect is drawn 50 below the bomb's centre, while the blast is measured from the centre
    // itself.
    showEffect(EffectConfig::MissileBomb, 0.05, bomb.position() - Vec2(0, 50), 5);
    detonate(thrower, bomb.accuracy, bomb.position(), kBlastRadius, kBlastShare);
    // Removal comes last, because the lines above still read the bomb's position and accuracy.
    bomb.removeFromParent();
  };
  const auto touch = [&bomb, explode](const auto*) {
    // A bomb may touch a floor and a hero, or two floors, almost together; the flag lets the first
    // touch through and ignores the rest. The short delay moves the explosion and the removal out
    // of the contact callback.
    if (!std::exchange(bomb.hited, true)) performWithDelay(bomb, explode, 0.01);
  };
  bomb.onBlast = touch;
  bomb.onFloor = touch;
}

Vec2 MonsterBoss1::getGunHeadPos() const { return getBonePos("guang"); }

Vec2 MonsterBoss1::getZhadanPos() const { return getBonePos("zhadan"); }

void MonsterBoss1::updateBonesRotation() {
  bendBones({{"youshangbi", -70, -70}, {"shenti", -20, -20}, {"tou", -15, -15}});
}

}  // namespace dusk
