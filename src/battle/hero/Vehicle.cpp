/*
 * Carries out what the player's vehicles share on top of Hero. Aim commands are turned into the
 * hull's frame, clamped to the weapon's window and stored, and attack() turns them back into a map
 * angle for the subclass's attack1 or attack2. The bullet records of both weapons start from
 * shot(). Ramming uses a second fixture over the hull, switched on and off by its collision mask
 * alone.
 */
#include "battle/hero/Vehicle.h"

#include <algorithm>

#include "battle/unit/BloodBar.h"
#include "battle/unit/CalAttr.h"
#include "battle/unit/Chassis.h"
#include "battle/unit/Dice.h"
#include "battle/weapon/AttackNode.h"
#include "battle/world/GameTools.h"
#include "core/figures/SpineCache.h"
#include "core/global/Timers.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

constexpr double kAcceleration = 30;  // px/s for each command
constexpr double kBraking = 25;       // and for each tick without one
constexpr double kShotSpeed = 2000;
constexpr Seconds kShotLife = 2;
constexpr Seconds kWreckTime = 0.3;

}  // namespace

// Zero counts as left here, since just a positive direction gives a positive step.
void Drive::steer(int direction) { aSpeed = direction > 0 ? kAcceleration : -kAcceleration; }

// With a top speed of 100, commands take 0 through 30, 60 and 90 to 100. After a turn the step is
// negative, so 90 falls to 60 first instead of jumping to the other side.
void Drive::speedUp(double topSpeed) {
  curSpeed = std::max(-topSpeed, std::min(curSpeed + aSpeed, topSpeed));
}

// The step is limited to the speed that is left, so braking ends at exactly 0 and never reverses:
// 60, 35, 10, 0.
void Drive::speedDown() { curSpeed -= std::clamp(curSpeed, -kBraking, kBraking); }

// The hitter of the ram fixture. It is never spent: every new contact hurts.
class Vehicle::Ram : public AttackNode {
 public:
  explicit Ram(Vehicle& vehicle) : m_vehicle(vehicle) {}

  double getDamage() const override {
    return m_vehicle.rollDamage(m_vehicle.cardData().attackLow3, m_vehicle.cardData().attackMax3);
  }
  // The push goes away from the monster: one on the left sends the vehicle right. Equal x counts
  // as a monster on the right.
  void collideWithMonster(MonsterBase& unit) override {
    m_vehicle.bounce(unit.position().x < m_vehicle.position().x ? 1 : -1);
  }

 private:
  Vehicle& m_vehicle;
};

// The record must hold card data: value() insists on it here, and cardData() later dereferences it
// without a check.
Vehicle::Vehicle(const UnitDataRef& record) : Hero(record, CardConfig(record->cardData.value().pathId)) {
  isCard = true;
  noHead = true;
}

// The category and mask come first because createBox copies them into the hull's fixture, and the
// body must exist before either fixture is added.
void Vehicle::initSelf() {
  categoryBits = ConstBitTypeHero;
  // Monsters are not in the hull's mask; enableAttackBody gives that category to the ram fixture
  // alone.
  maskBits =
      ConstBitTypeMBullet + ConstBitTypeProp + ConstBitTypeDoor + ConstBitTypeGouzi + ConstBitTypeBoard;
  animations = vehicleAnimations();
  createPhysicsBody();
  buildHull();
  createAttackBody();
  createSkeletonWithData(SpineCache::getInstance().getHeroSpineDataById(cardData().pathId));
  schedulerUpdate();
  setState(Monster_States::Stand);
  switchWeapon(1);
  skeletonNode->setAnimation(kLoopTrack, "yanwu", true);
  createBloodPro();
}

// A rider who was not taken out through releaseRider is let go of here.
void Vehicle::onCleanup() {
  Hero::onCleanup();
  m_rider.reset();
}

void Vehicle::createBox(float density) {
  bodyFixture = body.addFixture({.shape = BoxShape{config.bodyW, config.bodyH},
                                 .density = density,
                                 .categoryBits = categoryBits,
                                 .maskBits = maskBits});
}

// Density 0 keeps the second box from adding mass, and mask 0 leaves it disarmed until
// enableAttackBody.
void Vehicle::createAttackBody() {
  m_ram = &add<Ram>(*this);
  m_attackFixture = body.addFixture({.shape = BoxShape{config.bodyW, config.bodyH},
                                     .density = 0,
                                     .categoryBits = ConstBitTypeBullet,
                                     .maskBits = 0});
  m_attackFixture.setUserData(m_ram);
}

// The mask doubles as the armed flag, so repeated calls while driving change nothing.
void Vehicle::enableAttackBody() {
  if (m_attackFixture.maskBits() != 0) return;
  m_ram->owner = *this;
  m_attackFixture.setMaskBits(ConstBitTypeMonster);
}

void Vehicle::disableAttackBody() { m_attackFixture.setMaskBits(0); }

double Vehicle::topSpeed() const { return CalAttr::calMoveSpeed(*this, cardData().speed); }

// The turn comes before the clamp because clampToWindow reads dir. With rotateDeg at 10, a command
// of 85 becomes 95 and faces the vehicle left.
void Vehicle::answerDegreeNoRevise(float degrees) {
  if (!takesCommands()) return;
  degrees += rotateDeg;
  setDirection(degrees > 90 && degrees <= 270 ? -1 : 1);
  setAttackDeg(clampToWindow(degrees));
  m_lockRevise = false;
}

// With up 40 and down 10, the window is 140 to 190 facing left. Facing right it wraps around 0, so
// 60 becomes 40 and 300 becomes 350.
float Vehicle::clampToWindow(float degrees) const {
  const float up = curWuqi == 1 ? config.upRotate : config.upRotate2;
  const float down = curWuqi == 1 ? config.downRotate : config.downRotate2;
  if (dir == -1) return std::clamp(degrees, 180 - up, 180 + down);
  return degrees <= 90 ? std::min(degrees, up) : std::max(degrees, 360 - down);
}

// Without a number it toggles: 1 gives 2, and 2 gives 3, which falls back to 1.
void Vehicle::switchWeapon(std::optional<int> number) {
  curWuqi = number.value_or(curWuqi + 1) == 2 ? 2 : 1;
  aimLevel();
  playOnce(curWuqi == 1 ? "change1" : "change2", kHurtTrack);
}

double Vehicle::getTotalShootDelay(double) const {
  return curWuqi == 1 ? cardData().shootDelay1 : cardData().shootDelay2;
}

void Vehicle::attack() {
  if (ice) return;
  delayRecovery();
  // Undoes the rotation that the aim command added: 30 on a hull at 10 is stored as 40 and fired
  // at 30.
  const float degree = attackDeg - rotateDeg;
  curWuqi == 1 ? attack1(degree) : attack2(degree);
  runAttackAction();
  appear();
}

// The roll is a percentage of the base damage: 200 with a roll of 150 gives 300.
double Vehicle::rollDamage(int low, int high) const {
  return cardData().baseDamage * rollBetween(low, high) / 100;
}

// Leaves size and damage unset, so rocket and gunShot each have to fill them in.
BulletRecord Vehicle::shot(Vec2 muzzle, float degree) {
  return {.owner = *this,
          .position = muzzle,
          .degree = degree,
          .speed = kShotSpeed,
          .time = kShotLife,
          .isHero = true,
          .penetrative = isPlane()};
}

BulletRecord Vehicle::rocket(Vec2 muzzle, float degree) {
  BulletRecord record = shot(muzzle, degree);
  record.gunType = GunType::RocketGun;
  record.bulletRes = config.bulletRes;
  record.size = Size(80, 40);
  record.damage = rollDamage(cardData().attackLow1, cardData().attackMax1);
  return record;
}

BulletRecord Vehicle::gunShot(Vec2 muzzle, float degree) {
  BulletRecord record = shot(muzzle, degree);
  record.size = Size(50, 30);
  record.damage = rollDamage(cardData().attackLow2, cardData().attackMax2);
  return record;
}

// The HUD goes on showing the rider's hit points.
void Vehicle::updateBlood() {
  if (bloodBar) bloodBar->showPercent(attr.getHpPercent());
}

void Vehicle::dead(const AttackNode*) {
  beginDeath();
  performWithDelay(
      *this,
      [] {
        // Looked up when the delay ends, since the HUD may have gone in the meantime.
        if (BattleHud* hud = GameTools::getInstance().getUIBattle()) hud->runZaijuCdOnDead();
      },
      kWreckTime);
}

void Vehicle::removeSelf_() {
  alive = false;
  removeFromParent();
}

}  // namespace dusk
