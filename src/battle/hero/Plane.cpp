/*
 * Flies an aircraft with a separate drive for each axis. setMoving(true) speeds up the commanded
 * axis and slows the other, and update() slows both while no movement is commanded. Either way the
 * map's margins are checked before applyDrive() sets the attributes and the body's speed, and
 * halt() stops an axis by resetting its drive. Facing also selects the screen camera.
 */
#include "battle/hero/Plane.h"

#include "battle/unit/CalAttr.h"
#include "battle/unit/Dice.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

constexpr float kMargin = 100;
constexpr float kDensity = 100;
constexpr double kRamRecoilTime = 0.02;

// Directions 1 and -1 are sideways; 2 and -2 are up and down.
bool isSideways(int direction) { return std::abs(direction) == 1; }

}  // namespace

// The map's size is read once, so GameTools must already hold the map when an aircraft is
// constructed.
Plane::Plane(const UnitDataRef& record) : Vehicle(record), m_mapSize(GameTools::getInstance().map().size()) {
  noGravity = true;
}

void Plane::buildHull() { createBox(kDensity); }

void Plane::update() {
  Hero::update();
  if (moving) return;
  speedDown(Y);
  speedDown(X);
  checkIsInMap();
}

void Plane::answerMoving(bool on, int direction) {
  if (!takesCommands()) return;
  if (on) {
    movingDir = direction;
    // Only a sideways command can turn the aircraft, and not while it fires, so it can then fly
    // backwards.
    if (!attacking && isSideways(direction) && dir != direction) {
      setDirection(direction);
      aimLevel();
    }
  }
  setMoving(on);
}

void Plane::setMoving(bool on) {
  moving = on;
  // While stopTime lasts the drives are left alone, so a held stick does not at once overwrite the
  // recoil from bounce().
  if (on && stopTime <= 0) {
    const Axis axis = isSideways(movingDir) ? X : Y;
    m_drives[axis].steer(movingDir);
    speedUp(axis);
    speedDown(axis == X ? Y : X);
  }
  setState(on ? Monster_States::Run : Monster_States::Stand);
  on ? enableAttackBody() : disableAttackBody();
}

void Plane::setDirection(int direction) {
  if (dir == direction) return;
  Vehicle::setDirection(direction);
  ConstScreenCamera() = dir == 1 ? ConstScreenCameraLeftPlane() : ConstScreenCameraRightPlane();
}

void Plane::speedUp(Axis axis) {
  if (isLeavingMap(axis, m_drives[axis].aSpeed)) return halt(axis);
  m_drives[axis].speedUp(topSpeed());
  applyDrive(axis);
}

void Plane::speedDown(Axis axis) {
  Drive& drive = m_drives[axis];
  const float velocity = body.velocity()[axis];
  if (drive.curSpeed == 0 && velocity == 0) return;
  // The body's velocity is tested as well as the drive, because an impulse can carry the aircraft
  // outwards while its drive stands at zero.
  if (isLeavingMap(axis, drive.aSpeed) || isLeavingMap(axis, velocity)) return halt(axis);
  drive.speedDown();
  applyDrive(axis);
}

void Plane::halt(Axis axis) {
  m_drives[axis] = {};
  applyDrive(axis);
}

// Slowing has lowered the top speed already, and counts here a second time.
void Plane::applyDrive(Axis axis) {
  if (axis == X) {
    attr.curSpeed = m_drives[X].curSpeed;
    setXSpeed(CalAttr::calMoveSpeed(*this));
  } else {
    attr.curSpeedY = m_drives[Y].curSpeed;
    setYSpeed(CalAttr::calMoveSpeedY(*this));
  }
}

// Only the sign of `heading` matters, and zero is never leaving. On a map 2000 wide, a heading to
// the right is stopped beyond 1900 and one to the left at 100 or less.
bool Plane::isLeavingMap(Axis axis, double heading) const {
  const float place = position()[axis];
  return (heading > 0 && place > m_mapSize.extent()[axis] - kMargin) || (heading < 0 && place <= kMargin);
}

void Plane::checkIsInMap() {
  for (const int edge : {-1, 1}) {
    for (const Axis axis : {X, Y}) {
      // The edge's sign stands in for a heading, so this tests the position alone, however the
      // aircraft is moving.
      if (isLeavingMap(axis, edge)) return halt(axis);
    }
  }
}

void Plane::bounce(int away) {
  halt(X);
  stopTime = kRamRecoilTime;
  // Some 80 times the push that Card gets, for a box created with 100 where Card's has 1.
  body.applyImpulse(Vec2(away * rollBetween(20001, 30000), 0));
}

void Plane::attack1(float degree) {
  if (config.mainAttackFunc) return config.mainAttackFunc(*this);
  BulletFactory::createRocketBullet(rocket(getGunHeadPos(), config.attackDeg1.value_or(degree)));
}

void Plane::attack2(float degree) {
  // The position given here is replaced for each muzzle below; one record serves both bullets.
  BulletRecord record = gunShot(position(), degree);
  for (const auto& [muzzle, fixedDegree] :
       {std::pair("bone12", config.attackDeg2), std::pair("bone13", config.attackDeg3)}) {
    record.position = getBonePos(muzzle);
    // Fixed angles are given for facing right and mirrored for left: 30 becomes 150.
    if (fixedDegree) record.degree = dir == 1 ? *fixedDegree : 180 - *fixedDegree;
    BulletFactory::createBullet(record);
  }
}

void Plane::runAttackAction() { playOnce(curWuqi == 1 ? "attack2" : "attack"); }

Vec2 Plane::getGunHeadPos() const { return getBonePos("bone14"); }

void Plane::updateBonesRotation() {
  if (curWuqi != 1) return;
  const float elevation = aimElevation();
  // Positive elevation has a range of its own; zero and negative values use rotateRange.
  skeletonNode->setBoneRotation("bone11",
                                elevation * (elevation > 0 ? config.rotateRange2 : config.rotateRange));
}

}  // namespace dusk
