// How a unit turns, walks, jumps, squats and blinks.

#include "battle/ai/MonsterAI.h"
#include "battle/skill/EffectFactory.h"
#include "battle/unit/CalAttr.h"
#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/global/Timers.h"
#include "engine/skeleton/SkeletonNode.h"

namespace dusk {
namespace {

// Walking, jumping and stopping all act on the physics body, while the flags moving, jumping and
// squating decide which animation goes with it. What jump starts, jumpGround ends, and changes put
// off in the air are caught up there. Facing and walking direction are kept apart, so that a
// player can walk backwards. Low ceilings are counted to decide when a hero squats or stands.
constexpr Seconds kThinkAfterLanding = 0.2;
// The head box cannot change inside the world step.
constexpr Seconds kSquatDelay = 0.01;
constexpr Seconds kFlashDelay = 0.1;

float toMetres(double pixels) { return static_cast<float>(pixels / PTM_RATIO); }

// The x beside a target, on the side from which the unit will face `facing`, clear of the map's walls.
float flashPlace(float targetX, int facing) {
  // Facing right, a target at 100 gives 40, which is on the margin, so the place becomes 160.
  // Facing left on a map 2000 wide, a target at 1950 gives 2010, which becomes 1880.
  constexpr float kGap = 60, kLeftMargin = 40, kRightMargin = 30, kStepBack = 120;
  const float x = targetX - kGap * static_cast<float>(facing);
  if (facing == 1) return x <= kLeftMargin ? x + kStepBack : x;
  const float mapWidth = GameTools::getInstance().map().size().width;
  return x >= mapWidth - kRightMargin ? mapWidth - kStepBack : x;
}

}  // namespace

void MonsterBase::setPositionWithBody(Vec2 point) {
  // The node and its body hold separate positions, so both must be moved together.
  setPosition(point);
  body.setTransform(point, 0);
}

Vec2 MonsterBase::inFront(float forward, float up) const {
  return position() + Vec2{forward * static_cast<float>(dir), up};
}

void MonsterBase::flash() {
  const MonsterBase* victim = target();
  if (!victim || !victim->alive) return;
  // The facing must be settled first, because the landing place is worked out from it.
  setDirection(rollDirection());
  // Feet level with the target's, lest a tall unit arrive inside the floor.
  const Vec2 place{flashPlace(victim->position().x, dir),
                   std::max(victim->position().y, victim->getMinY() + config.bodyH / 2)};
  const Vec2 feet{0, -config.bodyH / 2};
  EffectFactory::createFlashEffect(GameTools::getInstance().map().map(), position() + feet);
  // The place is captured by value, so the unit arrives where the target stood when the blink
  // began.
  const auto arrive = [this, place, feet] {
    setPositionWithBody(place);
    EffectFactory::createFlashEffect(*this, feet);
  };
  performWithDelay(*this, arrive, kFlashDelay);
}

void MonsterBase::setDirection(int direction) {
  if (dir == direction) return;
  dir = direction;
  skeletonNode->setScaleX(static_cast<float>(dir) * figureScale);
  if (isPlayer()) ConstScreenCamera() = dir == 1 ? ConstScreenCameraLeft() : ConstScreenCameraRight();
}

void MonsterBase::turnTo(int direction) {
  setDirection(direction);
  setMovingDir(direction);
}

void MonsterBase::walkTo(int direction) {
  turnTo(direction);
  setMoving(true);
}

void MonsterBase::setMoving(bool on) {
  moving = on;
  // During a stop the wish to walk is only recorded, with no speed or animation; switching off
  // still goes through.
  if (on && stopTime > 0) return;
  setXSpeed(on ? CalAttr::calMoveSpeed(*this) * movingDir : 0);
  if (!jumping) setState(groundState());
  if (!on) reviseAimAtRest();
}

Monster_States MonsterBase::groundState() const {
  using enum Monster_States;
  if (squating) return moving ? SquatWalk : Squat;
  if (!moving) return Stand;
  return isPlayer() && movingDir != dir ? BackWalk : Run;
}

void MonsterBase::reviseAimAtRest() {
  if (isPlayer() && !aiModel && GameTools::getInstance().gameType() != GameType::BaseDefence) autoReviseDeg();
}

// The argument is in pixels a second and is converted, while the other axis is handed back as it
// was read.
void MonsterBase::setXSpeed(double speed) { body.setVelocity({toMetres(speed), getYSpeed()}); }

void MonsterBase::setYSpeed(double speed) { body.setVelocity({getXSpeed(), toMetres(speed)}); }

void MonsterBase::setXYSpeed(double x, double y) { body.setVelocity({toMetres(x), toMetres(y)}); }

void MonsterBase::jump() {
  // A second jump must wait for jumpGround, which clears the flag.
  if (jumping || squating || stopTime > 0 || !alive) return;
  jumping = true;
  setState(Monster_States::Jump);
  body.applyImpulse({0, config.jumpImpulse});
}

void MonsterBase::jumpGround(const FloorObject* floor) {
  jFlag = false;
  // A landing without a floor keeps the last one known.
  if (floor) standObj = floor;
  setYSpeed(0);
  // This reads jumping, so it must run before the flag is cleared below. The AI then thinks again
  // only after a real jump, not after each contact.
  if (aiModel && jumping && alive) {
    const auto rethink = [this] {
      if (!stop) think();
    };
    performWithDelay(*ai, rethink, kThinkAfterLanding);
  }
  jumping = false;
  // A squat that began in the air must fit under the ceiling now.
  if (squating) headFixture.destroy();
  setState(groundState());
  if (!moving) reviseAimAtRest();
}

void MonsterBase::isFloorInFront(const FloorObject& floor) {
  // The first side touched is kept, and the floor underfoot does not count as an obstacle.
  if (standObj && !frontObj && floor.id != standObj->id) frontObj = &floor;
}

void MonsterBase::setSquatState(bool squat) {
  if (squating == squat) return;
  squating = squat;
  attr.curSpeed = squat ? MonsterAttr::squatSpeed : attr.maxSpeed;
  // In the air only the flag and the speed change; the animation and the head box wait for the
  // landing.
  if (jumping) return;
  setState(squat ? Monster_States::Squat : Monster_States::Stand);
  if (squat) {
    headFixture.destroy();
  } else if (isPlayer() && !noHead) {
    addHeadShap();
  }
}

void MonsterBase::switchSquatState() {
  if (!jumping) setSquatState(!squating);
}

void MonsterBase::prepareSquat(const FloorObject& floor) { countLowCeiling(floor, 1); }

void MonsterBase::prepareStand(const FloorObject& floor) { countLowCeiling(floor, -1); }

// A passage may be roofed by several floors; the hero stands up only when he has left the last.
void MonsterBase::countLowCeiling(const FloorObject& floor, int change) {
  if (!isPlayer() || !floor.squat) return;
  m_lowCeilings += change;
  // The count is read when the delay ends, not now. If he leaves one floor and enters the next
  // within the delay, it goes 1, 0, 1, and both calls see 1, so he stays down.
  performWithDelay(
      *this, [this] { setSquatState(m_lowCeilings > 0); }, kSquatDelay);
}

}  // namespace dusk
