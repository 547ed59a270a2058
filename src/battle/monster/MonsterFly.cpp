/*
 * Flies along moveDeg, which the map's edges and the swing around the target both set. The update
 * ends by calling setMoving(), which turns the course into a velocity, so a new course takes
 * effect there at the latest, unless a halt is running.
 */
#include "battle/monster/MonsterFly.h"

#include "battle/unit/CalAttr.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

constexpr float kMapMargin = 10;

}  // namespace

MonsterFly::MonsterFly(UnitDataRef record) : MonsterKind(std::move(record), 1) {
  moveType = MonsterMoveType::Fly;
  noGravity = true;
}

void MonsterFly::initBits() {
  categoryBits = ConstBitTypeMonster;
  // Floors are not in the mask and cannot stop it, so checkIsInMap() has to keep it on the map.
  maskBits = ConstBitTypeBullet;
}

void MonsterFly::update() {
  fireThenPause(config.updateTime);
  countDownStopTime(config.updateTime);
  checkIsInMap();
}

void MonsterFly::setMoving(bool on) {
  moving = on;
  if (!on) {
    resetXYSpeed();
  } else if (stopTime <= 0) {
    body.setVelocity(polar(CalAttr::calMoveSpeed(*this) / PTM_RATIO, moveDeg));
  }
}

void MonsterFly::checkIsInMap() {
  const Size map = GameTools::getInstance().map().size();
  const Vec2 place = position();
  // Each edge sets the flag along with the course, so that setAttackMoveDeg() carries on in the
  // same direction.
  if (place.x <= kMapMargin) {
    moveRight = true;
    moveDeg = 0;
  } else if (place.y <= kMapMargin) {
    moveUp = true;
    moveDeg = 90;
  } else if (place.x > map.width - kMapMargin) {
    moveRight = false;
    moveDeg = 180;
  } else if (place.y > map.height - kMapMargin) {
    moveUp = false;
    moveDeg = 270;
  }
  setMoving(true);
}

// It sinks towards its target's height as it swings, and climbs again once it is below.
void MonsterFly::setAttackMoveDeg() {
  if (!target()) return;
  const Vec2 centre = target()->position();
  const Vec2 place = position();
  // With the target at 300 and attackDis at 200, it climbs until 500, then sinks until 300. The
  // gap between the limits keeps it from flipping at one height.
  moveUp = moveUp ? place.y < centre.y + attackDis : place.y < centre.y;
  moveRight = moveRight ? place.x < centre.x + attackDis : place.x <= centre.x - attackDis;
  const Vec2 offset = moveUp ? Vec2{0, attackDis} : Vec2{moveRight ? attackDis : -attackDis, 0};
  moveDeg = static_cast<float>(CalUtil::calTwoPosDeg(place, centre + offset));
}

}  // namespace dusk
