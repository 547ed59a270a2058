/*
 * Builds projectiles from records and adds them to the battle: bullets and rockets to the map,
 * falling missiles to the view's batch node. The create functions see to the firing sound and
 * `putOnMap` makes none, so a spread sounds once and a homing shot can have a sound of its own.
 */
#include "battle/weapon/BulletFactory.h"

#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "battle/world/UIGame.h"
#include "core/audio/AudioUtil.h"

namespace dusk::BulletFactory {
namespace {

constexpr float kSpreadAngles[] = {40, 20, 0, -20, -40};
constexpr double kAeroliteDamageFactor = 5;

// A hero's gun plays its own sound.
void playMonsterShot(const BulletRecord& record) {
  // The gun's number doubles as the sound's, so the values of `GunType` and `SoundId` have to stay
  // in line.
  if (record.owner.isMonsterSide())
    AudioUtil::playSoundByDis(static_cast<SoundId>(record.gunType), record.owner.unit());
}

template <class Bullet>
Bullet& putOnMap(const BulletRecord& record) {
  return GameTools::getInstance().map().addChildByHeroZOrder(make<Bullet>(record));
}

}  // namespace

BulletGun* createBullet(const BulletRecord& record) {
  playMonsterShot(record);
  if (record.many <= 1) return &putOnMap<BulletGun>(record);
  BulletRecord pellet = record;
  // Each angle is added to the record's own heading, never to the last pellet's: 90 gives 130,
  // 110, 90, 70 and 50. Every pellet carries the full damage.
  for (const float angle : kSpreadAngles) {
    pellet.degree = record.degree + angle;
    putOnMap<BulletGun>(pellet);
  }
  return nullptr;
}

BulletRocket& createRocketBullet(const BulletRecord& record) {
  playMonsterShot(record);
  return putOnMap<BulletRocket>(record);
}

// The damage stays 0 until the caller sets it. With no `goalNode` either, the bullet picks its
// first target itself. The rocket type only chooses the image here, as the record may well be used
// for a `BulletGun`.
BulletRecord homingRecord(MonsterBase& unit) {
  return {.owner = unit,
          .gunType = GunType::RocketGun,
          .speed = 1000,
          .time = 3,
          .accuracy = unit.weaponAccuracy(),
          .size = Size{50, 30},
          .isHero = !unit.isMonsterSide(),
          .track = true,
          .penetrative = true};
}

void createTraceBullet(MonsterBase& unit) {
  BulletRecord record = homingRecord(unit);
  record.position = unit.getGunHeadPos();
  record.degree = unit.attackDeg;
  record.damage = unit.weaponDamage();
  putOnMap<BulletGun>(record);
  AudioUtil::playSoundByDis(SoundId::ScatterMissile, &unit);
}

// Things fall to the right, so most points lie to the left of the unit.
Vec2 skyPointOver(const MonsterBase& unit) {
  const float screenWidth = ConstScreenScaleWidth();
  const float mapWidth = GameTools::getInstance().map().size().width;
  // The roll spans four thirds of the screen's width, starting one width to the left. For a width
  // of 900 that is from about 900 left of the unit to about 300 right of it.
  float x = unit.position().x - screenWidth + static_cast<float>(roll(static_cast<int>(screenWidth * 4 / 3)));
  // A point past the map's right edge is drawn again within 200 of that edge.
  if (x > mapWidth) x = mapWidth - static_cast<float>(roll(200));
  return {x, unit.position().y + ConstScreenScaleHeight()};
}

void createAerolite(MonsterBase& unit) {
  UIGame* view = GameTools::getInstance().getGameView();
  if (!view) return;
  // A heading of 300 degrees points down and to the right, which is why the starting points lean
  // to the left. With a weapon damage of 40 the missile deals 200.
  view->missileBatchNode().add<BulletMissile>(
      BulletRecord{.owner = unit,
                   .gunType = GunType::RocketGun,
                   .bulletRes = "rocket_bullet1.png",
                   .position = skyPointOver(unit),
                   .degree = 300,
                   .speed = 2000,
                   .time = 3,
                   .damage = kAeroliteDamageFactor * unit.weaponDamage(),
                   .accuracy = unit.weaponAccuracy(),
                   .isHero = !unit.isMonsterSide(),
                   .penetrative = true});
}

}  // namespace dusk::BulletFactory
