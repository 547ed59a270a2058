/*
 * Runs a ground vehicle by two routes: setMoving(true) steers and speeds up the drive, while
 * update() slows it on ticks when the vehicle is not moving. Both end in applyDrive(), which
 * passes the drive's speed to the attributes and then to the body. The current weapon number
 * selects a turret row for the bone to turn, the muzzle and the animation.
 */
#include "battle/hero/Card.h"

#include "battle/unit/CalAttr.h"
#include "battle/unit/Chassis.h"
#include "battle/unit/Dice.h"
#include "battle/weapon/BulletFactory.h"
#include "core/audio/AudioUtil.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

struct Turret {
  std::string_view pivot;
  std::string_view muzzle;
  std::string_view animation;
};
constexpr Turret kCannon{"wuqi", "bone16", "attack"};
constexpr Turret kGun{"wuqi2", "bone20", "attack3"};

const Turret& turret(int weapon) { return weapon == 1 ? kCannon : kGun; }

}  // namespace

void Card::buildHull() {
  maskBits += ConstBitTypeFloor;
  createBox(1);
  m_chassis = &add<Chassis>(*this);
}

// Hero::update() may call resetXSpeed() at rest, so the drive's speed is applied after it;
// otherwise the vehicle could not coast.
void Card::update() {
  Hero::update();
  m_chassis->followTilt();
  if (moving) return;
  m_drive.speedDown();
  applyDrive();
}

void Card::setMoving(bool on) {
  moving = on;
  if (!on) {
    setState(Monster_States::Stand);
    disableAttackBody();
    return;
  }
  if (stopTime <= 0) m_drive.steer(movingDir);
  m_drive.speedUp(topSpeed());
  applyDrive();
  if (jumping) return;
  setState(groundState());
  enableAttackBody();
}

// Slowing has lowered the top speed already, and counts here a second time.
void Card::applyDrive() {
  attr.curSpeed = m_drive.curSpeed;
  setXSpeed(CalAttr::calMoveSpeed(*this));
}

void Card::jump() { m_chassis->jump(); }

void Card::jumpGround(const FloorObject*) {
  jFlag = false;
  setState(groundState());
  if (!moving) reviseAimAtRest();
}

void Card::updateGroundNum(int delta, const FloorObject* floor) { m_chassis->updateGroundNum(delta, floor); }

// The driving speed is cleared first, so that it neither adds to the push nor cancels it.
void Card::bounce(int away) {
  setXSpeed(0);
  body.applyImpulse(Vec2(away * rollBetween(251, 350), 0));
}

// The pivot is handled before the base call, while curWuqi still names the turret being put away.
void Card::switchWeapon(std::optional<int> number) {
  skeletonNode->setBoneRotation(turret(curWuqi).pivot);
  Vehicle::switchWeapon(number);
}

void Card::attack1(float degree) {
  BulletFactory::createRocketBullet(rocket(getGunHeadPos(), degree));
  AudioUtil::playSoundById(SoundId::Rocket);
}

void Card::attack2(float degree) {
  BulletFactory::createBullet(gunShot(getGunHeadPos(), degree));
  AudioUtil::playSoundById(SoundId::Rifle);
}

void Card::runAttackAction() { playOnce(turret(curWuqi).animation); }

Vec2 Card::getGunHeadPos() const { return getBonePos(turret(curWuqi).muzzle); }

void Card::updateBonesRotation() {
  skeletonNode->setBoneRotation(turret(curWuqi).pivot, aimElevation() * config.rotateRange);
}

}  // namespace dusk
