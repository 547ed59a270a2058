#include "battle/ai/Navigator.h"

#include <glm/geometric.hpp>

#include "battle/unit/MonsterBase.h"
#include "battle/world/GameTools.h"
#include "battle/world/Map.h"
#include "core/global/Timers.h"
#include "player/CalUtil.h"

namespace dusk {
namespace {

// A goal whose feet are higher than the unit's by more than this must be climbed to.
constexpr float kClimbHeight = 30;
// A wider gap to a neighbouring floor must be jumped.
constexpr float kWalkableGap = 32;
constexpr float kStuckSpeed = 0.1f;  // m/s
constexpr Seconds kStuckCheckDelay = 0.05;

template <class T>
std::span<const T> listAt(const std::map<int, std::vector<T>>& lists, int key) {
  const auto found = lists.find(key);
  return found == lists.end() ? std::span<const T>() : found->second;
}

std::span<const JumpRange> stripsBetween(int fromId, int toId) {
  const FloorObject* from = GameTools::getInstance().map().findFloor(fromId);
  return from ? listAt(from->nearFloors, toId) : std::span<const JumpRange>();
}

// The strip by which a unit would leave floor `fromId` on its way to the goal's floor.
const JumpRange* onwardStrip(int fromId, int goalId) {
  const FloorObject* from = GameTools::getInstance().map().findFloor(fromId);
  if (!from || listAt(from->maps, goalId).empty()) return nullptr;
  const auto strips = listAt(from->nearFloors, listAt(from->maps, goalId).front());
  return strips.empty() ? nullptr : &strips.front();
}

// Of the strips that lead back, the one that faces the jump.
const JumpRange* landingStrip(std::span<const JumpRange> back, const JumpRange& takeOff) {
  if (back.size() == 1) return &back.front();
  const auto facing =
      std::ranges::find_if(back, [&](const JumpRange& strip) { return strip.dir != takeOff.dir; });
  return facing == back.end() ? nullptr : &*facing;
}

std::optional<JumpRange> copyOf(const JumpRange* strip) {
  return strip ? std::optional(*strip) : std::nullopt;
}

}  // namespace

void Navigator::plan(const Node& goal) {
  const Vec2 place = goal.position();
  if (m_unit.moveType == MonsterMoveType::Fly) return fly(place);
  noteFloor();

  const auto* grounded = dynamic_cast<const Grounded*>(&goal);
  const FloorObject* goalFloor = grounded ? grounded->getStandObj() : nullptr;
  const float rise = (grounded ? grounded->getMinY() : place.y) - m_unit.getMinY();
  if (goalFloor && m_unit.standObj && goalFloor->id == m_unit.standObj->id) {
    approach(place);
  } else if (isWalkingOff()) {
    return;
  } else if (rise > kClimbHeight || m_curIntent == Intent::upFloor) {
    climb(place, goalFloor);
  } else {
    crossOrDrop(place, goalFloor);
  }
}

void Navigator::noteFloor() {
  const FloorObject* here = m_unit.standObj;
  if (here == m_floor) return;
  m_cameUpFrom = m_floor && here && m_floor->pointLeft.y < here->pointLeft.y ? m_floor : nullptr;
  m_floor = here;
}

// Past its strip and still on its floor. A new plan now would turn it back from the very edge.
bool Navigator::isWalkingOff() const {
  return m_curIntent == Intent::takeOff && m_unit.standObj == m_leavefloorObj && m_unit.moving &&
         !m_unit.frontObj;
}

void Navigator::approach(Vec2 goal) {
  const int heading = m_unit.movingDir;
  decideMoveDir(goal);
  // What it has just turned its back on is no obstacle.
  if (m_unit.movingDir != heading) m_unit.setFloorInFrontNil();
  m_curIntent = Intent::approach;
  if (m_unit.frontObj) jumpObstacle();
}

void Navigator::jumpObstacle() {
  m_unit.setMoving(true);
  m_unit.jump();
  m_unit.setFloorInFrontNil();
  m_curIntent = Intent::none;
}

void Navigator::climb(Vec2 goal, const FloorObject* goalFloor) {
  const Hop hop = searchNextFloor(goal.x, goalFloor);
  if (!hop.takeOff) return m_unit.frontObj ? jumpObstacle() : decideMoveDir(goal);

  m_targetRange = *hop.takeOff;
  m_targetJumpRange = copyOf(hop.landing);
  m_curIntent = Intent::upFloor;
  m_leavefloorObj = m_unit.standObj;
  const float x = m_unit.position().x;
  const bool stripIsAhead = m_unit.movingDir == 1 ? hop.takeOff->x2 > x : hop.takeOff->x < x;
  if (m_unit.frontObj && stripIsAhead) {
    m_unit.setMoving(true);
    m_unit.jump();
  }
  decideMoveDir(*hop.takeOff);
}

void Navigator::crossOrDrop(Vec2 goal, const FloorObject* goalFloor) {
  if (walkToNearFloor(goal, goalFloor) || !m_unit.standObj || m_curIntent == Intent::downFloor) return;
  decideMoveDirForJumpDown(goal.x);
  m_curIntent = Intent::downFloor;
}

bool Navigator::walkToNearFloor(Vec2 goal, const FloorObject* goalFloor) {
  const FloorObject* here = m_unit.standObj;
  if (!here || !goalFloor) return false;
  const auto strips = listAt(here->nearFloors, goalFloor->id);
  if (strips.empty()) return false;

  bool mustJump = true;
  if (strips.size() > 1 && goal.x >= here->pointRight.x) {
    m_targetRange = strips[1];
    mustJump = goalFloor->pointLeft.x - here->pointRight.x > kWalkableGap;
    m_unit.walkTo(1);
  } else if (strips.size() > 1 && goal.x <= here->pointLeft.x) {
    m_targetRange = strips[0];
    mustJump = here->pointLeft.x - goalFloor->pointRight.x > kWalkableGap;
    m_unit.walkTo(-1);
  } else {
    m_targetRange = strips[strips.size() > 1 && m_unit.position().x < goal.x ? 1 : 0];
    decideMoveDir(*m_targetRange);
  }
  if (mustJump) {
    m_curIntent = Intent::upFloor;
    m_leavefloorObj = here;
  }
  return true;
}

Navigator::Hop Navigator::searchNextFloor(float goalX, const FloorObject* goalFloor) const {
  const FloorObject* here = m_unit.standObj;
  if (!here || !goalFloor) return {};
  const auto nextIds = listAt(here->maps, goalFloor->id);
  if (nextIds.size() == 1) {
    const JumpRange* takeOff = chooseStrip(nextIds.front(), goalX, *goalFloor);
    return {takeOff, takeOff ? landingStrip(stripsBetween(nextIds.front(), here->id), *takeOff) : nullptr};
  }

  const JumpRange* nearest = nullptr;
  for (const int nextId : nextIds)
    for (const JumpRange& strip : listAt(here->nearFloors, nextId))
      if (!nearest || std::abs(strip.x - goalX) < std::abs(nearest->x - goalX)) nearest = &strip;
  return {nearest};
}

const JumpRange* Navigator::chooseStrip(int nextId, float goalX, const FloorObject& goalFloor) const {
  const auto strips = listAt(m_unit.standObj->nearFloors, nextId);
  if (strips.size() < 2) return strips.empty() ? nullptr : &strips[0];

  const JumpRange *first = &strips[0], *second = &strips[1];
  const float x = m_unit.position().x;
  const bool between = (first->x < x && x < second->x2) || (x < first->x && second->x2 < x);
  if (!between) return first->x < x ? second : first;
  // A slow unit that has climbed over an obstacle on its way lands in the strip back down the side it came
  // from. Taking that, it would climb and come down there for ever; it goes on as if it stood in neither.
  const bool isWayBack = m_cameUpFrom && m_cameUpFrom->id == nextId;
  for (const JumpRange* strip : {first, second})
    if (strip->x <= x && x <= strip->x2 && !isWayBack) return strip;
  // The choices below flip as the unit passes its goal, so it would pace there for ever if it chose anew.
  for (const JumpRange* strip : {first, second})
    if (m_curIntent == Intent::upFloor && m_targetRange == *strip) return strip;
  if (nextId == goalFloor.id) return x <= goalX ? second : first;

  // Take the end from which the way goes on.
  const JumpRange* onward = onwardStrip(nextId, goalFloor.id);
  const bool leftwards = onward && onward->x <= x;
  return (leftwards ? first->x < second->x : first->x > second->x) ? first : second;
}

void Navigator::decideMoveDir(Vec2 goal) { m_unit.walkTo(goal.x > m_unit.position().x ? 1 : -1); }

void Navigator::decideMoveDir(const JumpRange& strip) {
  const float side = leadingSide(strip);
  if (!strip.contains(side)) m_unit.walkTo((strip.dir == 1 ? strip.x2 : strip.x) > side ? 1 : -1);
}

// Towards the end of the floor that makes for the shorter way.
void Navigator::decideMoveDirForJumpDown(float goalX) {
  const FloorObject& floor = *m_unit.standObj;
  const float x = m_unit.position().x;
  if (floor.isRect) {
    const float right = floor.x + floor.width;
    m_unit.walkTo(right - x + std::abs(right - goalX) < x - floor.x + std::abs(goalX - floor.x) ? 1 : -1);
  } else {
    m_unit.walkTo(goalX < x ? -1 : 1);
  }
  m_leavefloorObj = &floor;
}

void Navigator::fly(Vec2 goal) {
  auto degrees = static_cast<float>(CalUtil::calTwoPosDeg(m_unit.position(), goal));
  if (degrees < 0) degrees += 360;
  m_unit.turnTo(degrees > 90 && degrees < 270 ? -1 : 1);
  const bool tooClose = glm::distance(m_unit.position(), goal) < m_unit.config.safeDis;
  m_unit.setMoveDegree(tooClose ? 360 - degrees : degrees);
  m_unit.setMoving(true);
}

float Navigator::leadingSide(const JumpRange& strip) const {
  return strip.dir == -1 ? m_unit.getLeftX() : m_unit.getRightX();
}

bool Navigator::carryOut() {
  switch (m_curIntent) {
    case Intent::none: break;
    case Intent::upFloor: watchForStrip(); break;
    case Intent::takeOff: takeOff(); break;
    case Intent::airborne: stopOverLanding(); break;
    case Intent::approach: jumpIfStuck(); break;
    case Intent::downFloor: return followDrop();
  }
  return false;
}

void Navigator::watchForStrip() {
  if (!m_targetRange || !m_targetRange->contains(leadingSide(*m_targetRange))) return;
  const JumpRange strip = *m_targetRange;
  const float stride =
      std::abs(m_unit.getXSpeed()) * PTM_RATIO * static_cast<float>(m_unit.config.updateTime + kFrameTime);
  const auto staysInside = [&](int dir) {
    return strip.contains(leadingSide(strip) + stride * static_cast<float>(dir));
  };

  // A jump from beyond the strip's end is a jump into the underside of the floor above. So a unit that comes
  // from under it turns only at the far end, and one that is about to leave the strip does not wait.
  if (m_unit.dir != strip.dir) {
    if (stride > 0 && staysInside(m_unit.dir) && !m_unit.frontObj) return;
    m_unit.walkTo(strip.dir);
  }
  m_curIntent = Intent::takeOff;
  if (!staysInside(strip.dir)) takeOff();
}

void Navigator::takeOff() {
  if (!m_targetRange || m_targetRange->down || m_targetRange->link) return;
  m_unit.jump();
  m_targetRange.reset();
  m_curIntent = Intent::airborne;
}

void Navigator::stopOverLanding() {
  if (!m_unit.jumping || !m_targetJumpRange || !m_targetJumpRange->contains(m_unit.position().x)) return;
  m_unit.setMoving(false);
  m_unit.jFlag = true;
  m_curIntent = Intent::none;
}

void Navigator::jumpIfStuck() {
  const auto check = [&unit = m_unit] {
    if (unit.frontObj || (unit.moving && std::abs(unit.getXSpeed()) <= kStuckSpeed)) unit.jump();
  };
  performWithDelay(m_clock, check, kStuckCheckDelay);
  m_curIntent = Intent::none;
}

bool Navigator::followDrop() {
  const FloorObject* here = m_unit.standObj;
  if (here && m_leavefloorObj && here != m_leavefloorObj && m_leavefloorObj->y > here->y) {
    m_curIntent = Intent::none;
    m_unit.setMoving(false);
    return true;
  }
  if (!here || !m_unit.frontObj) return false;
  if (here->nearFloors.contains(m_unit.frontObj->id)) {
    m_unit.jump();
  } else {
    m_unit.walkTo(-m_unit.dir);
    m_unit.setFloorInFrontNil();
  }
  return false;
}

}  // namespace dusk
