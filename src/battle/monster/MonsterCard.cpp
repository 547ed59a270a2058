/*
 * Turns the walking monster into a vehicle by handing jumps, floor contacts and tilt to a Chassis.
 * The shot timing stays with Monster::update(), which calls attack() here to halt and fire one
 * rocket. The aim is kept relative to the tilted body, and shotDegree() turns it back into an
 * angle of the map.
 */
#include "battle/monster/MonsterCard.h"

#include "battle/monster/Moves.h"
#include "battle/unit/CalAttr.h"
#include "battle/unit/Chassis.h"
#include "battle/weapon/BulletFactory.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {

MonsterCard::MonsterCard(UnitDataRef record) : Monster(std::move(record)) {
  notJumpShoot = true;
  config.human = true;
}

void MonsterCard::initPhysics() {
  createPhysicsBody();
  bodyFixture = body.addFixture({.shape = BoxShape{config.bodyW, config.bodyH},
                                 .friction = 0.2f,
                                 .categoryBits = categoryBits,
                                 .maskBits = maskBits});
  if (!noHead) {
    addHeadShap();
    headFixture.setMaskBits(ConstBitTypeBullet);
  }
  // The update, the jump and the floor count use the chassis without a null check, so it has to be
  // created with the body.
  m_chassis = &add<Chassis>(*this);
}

void MonsterCard::extraInit() {
  animations = vehicleAnimations();
  setState(Monster_States::Stand);
  startSmoke();
}

void MonsterCard::startSmoke() { skeletonNode->setAnimation(kLoopTrack, "yanwu", true); }

void MonsterCard::update() {
  Monster::update();
  m_chassis->followTilt();
}

void MonsterCard::setMoving(bool on) {
  // The wish to move is kept even during a halt, when no speed is set.
  moving = on;
  if (!on) {
    setXSpeed(0);
  } else if (stopTime <= 0) {
    setXSpeed(movingDir * CalAttr::calMoveSpeed(*this));
  }
  if (!jumping) setState(groundState());
}

void MonsterCard::jump() { m_chassis->jump(); }

// The chassis knows better which floor it is on.
void MonsterCard::jumpGround(const FloorObject*) { Monster::jumpGround(); }

void MonsterCard::updateGroundNum(int delta, const FloorObject* floor) {
  m_chassis->updateGroundNum(delta, floor);
}

bool MonsterCard::isAimInWindow() const {
  const float up = config.upRotate;
  const float down = config.downRotate;
  // With 30 up and 10 down, facing right, 20 and -5 are inside while 45 and -20 are outside.
  // Facing left, the angles run across 180: 160 and -175 are inside, 120 and -90 outside.
  if (dir == 1) return !(attackDeg >= up && attackDeg <= 90) && attackDeg >= -down;
  return !(attackDeg > 90 && attackDeg <= 180 - up) && !(attackDeg > down - 180 && attackDeg < 0);
}

void MonsterCard::updateBonesRotation() {
  skeletonNode->setBoneRotation("wuqi", isAimInWindow() ? aimElevation() * config.rotateRange : 0);
}

Vec2 MonsterCard::getGunHeadPos() const { return getBonePos("bone16"); }

void MonsterCard::attack() {
  // The halt takes its length from the same call that sets the pause between shots in
  // Monster::update().
  Moves::halt(*this, getTotalShootDelay());
  // On a body tilted by 5, an aim of 15 on the map is stored as 20, and shotDegree() gives 15
  // again.
  BulletFactory::createRocketBullet({.owner = *this,
                                     .gunType = GunType::RocketGun,
                                     .bulletRes = std::string(config.bulletRes),
                                     .position = getGunHeadPos(),
                                     .degree = shotDegree(),
                                     .speed = 1500,
                                     .time = 2,
                                     .damage = damage,
                                     .accuracy = accuracy,
                                     .size = Size(80, 40)});
  playOnce("attack");
}

}  // namespace dusk
