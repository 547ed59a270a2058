/*
 * Moves the hero towards a goal frame by frame, over floors joined by jump strips. goTo searches
 * the route afresh and acts on its first hop alone: it runs him to the take-off spot, taps jump
 * and keeps the hop in m_leap. While he is in the air for that hop, goTo steers by m_leap and does
 * not search. The obstacles and lift shafts are read once, in the constructor, and the questions
 * about room and ceilings are answered from those boxes. The stuck and escape timers advance by
 * kFrameTime per call, so they hold true only if goTo is called once a frame.
 */
#include "pilot/fight/Walker.h"

#include <algorithm>
#include <limits>

#include "battle/hero/Hero.h"
#include "battle/world/Map.h"
#include "engine/tilemap/TileMap.h"
#include "pilot/fight/Hands.h"

namespace dusk::pilot {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kTakeOffSlack = 14;
constexpr float kEdgeGap = 24;    // between his side and the edge that he jumps past
constexpr float kFoothold = 40;   // how far beyond an edge he lands
constexpr float kWallGap = 16;    // a body that presses against a wall sticks to it
constexpr float kStepHeight = 4;  // what is lower is no obstacle
constexpr float kHopCost = 250;
constexpr float kAwayCost = 50;    // else either end of a block would do to go on along the ground
constexpr float kLiftCost = 2000;  // a lift may come down on him or carry him off
constexpr float kLiftMargin = 64;
constexpr float kProgress = 120;
constexpr Seconds kPatience = 3;
constexpr Seconds kEscapeTime = 0.8;

int sideOf(float offset, float near = 0) { return std::abs(offset) <= near ? 0 : offset > 0 ? 1 : -1; }
float topOf(const FloorObject& floor) { return floor.pointLeft.y; }
// The end of a floor that a walker who faces `dir` comes to first.
float nearEnd(const FloorObject& floor, int dir) { return dir > 0 ? floor.pointLeft.x : floor.pointRight.x; }

}  // namespace

Walker::Walker(Hands& hands, const Map& map) : m_hands(hands), m_map(map) {
  const auto& level = dynamic_cast<const TileMap&>(map.map());
  for (const MapObject& floor : level.objects("floor")) {
    if (floor.polylinePoints.empty())
      m_obstacles.push_back({floor.rect(), floor.property("squat").has_value()});
  }
  for (const MapObject& lift : level.objects("lift")) m_liftShafts.push_back(lift.rect());
}

// --- Knowing the way. Hills count as part of the ground.

const FloorObject& Walker::floorUnder(Vec2 point, float margin) const {
  // The ground is the fallback, so a point over no other floor still gets an answer. Otherwise the
  // highest top at or below the point wins: with tops at 100 and 300, a point at 250 gets the
  // floor at 100.
  const FloorObject* best = m_map.findFloor(FloorObject::kGround);
  for (const auto& [id, floor] : m_map.floorObjs()) {
    const bool spans = floor.pointLeft.x - margin < point.x && point.x < floor.pointRight.x + margin;
    if (id > 0 && floor.isRect && spans && topOf(floor) <= point.y && topOf(floor) > topOf(*best))
      best = &floor;
  }
  return *best;
}

const FloorObject& Walker::floorOf(const MonsterBase& unit) const {
  // Looking from slightly above the feet still finds a floor that they have sunk into a little.
  // The margin keeps him on a floor when only his side is over it.
  return floorUnder({unit.position().x, unit.getMinY() + kStepHeight}, unit.config.bodyW / 2 + 1);
}

bool Walker::isBesideLift(float x) const {
  return std::ranges::any_of(m_liftShafts, [x](const Rect& shaft) {
    return shaft.x - kLiftMargin < x && x < shaft.right() + kLiftMargin;
  });
}

// A level has a handful of floors, so every way without a loop is tried.
Walker::Route Walker::findRoute(const FloorObject& from, float x, const FloorObject& to, float goalX,
                                std::vector<int> visited) const {
  if (&from == &to) return {std::abs(goalX - x)};
  // The list is passed by value, so a floor tried on one branch stays open to the others.
  visited.push_back(from.id);
  Route best{kEndless};
  for (const auto& [id, strips] : from.nearFloors) {
    const FloorObject& next = *m_map.findFloor(id);
    if (!next.isRect || std::ranges::count(visited, id) > 0) continue;
    for (const JumpRange& strip : strips) {
      const float edge = strip.dir > 0 ? strip.x2 : strip.x;
      // From x 100 over an edge at 300 to a goal at 500 on the next floor, facing it: 200 + 250 +
      // 200 = 650, or 2650 beside a lift.
      const float cost = std::abs(edge - x) + kHopCost + (isBesideLift(edge) ? kLiftCost : 0) +
                         (strip.dir == sideOf(goalX - edge) ? 0 : kAwayCost) +
                         findRoute(next, edge, to, goalX, visited).cost;
      // A dead end costs infinity and is never less than best, so a goal out of reach leaves
      // `first` empty.
      if (cost < best.cost) best = {cost, Hop{&next, edge, strip.dir, !strip.down}};
    }
  }
  return best;
}

float Walker::distanceTo(const Hero& hero, Vec2 goal) const {
  return findRoute(floorOf(hero), hero.position().x, floorUnder(goal, 0), goal.x).cost;
}

int Walker::headingTo(const Hero& hero, Vec2 goal) const {
  const float x = hero.position().x;
  const std::optional<Hop> hop = findRoute(floorOf(hero), x, floorUnder(goal, 0), goal.x).first;
  const int side = sideOf((hop ? hop->takeOffX : goal.x) - x, kTakeOffSlack);
  // At the take-off spot the offset counts as 0, but he is about to jump, so the hop's direction
  // is the answer.
  return side != 0 || !hop ? side : hop->dir;
}

float Walker::clearance(const Hero& hero, int direction, bool lowCeilingsToo) const {
  const float feet = hero.getMinY();
  const float crown = feet + hero.config.bodyH + hero.config.headH + kStepHeight;
  float room = direction > 0 ? m_map.size().width - hero.getRightX() : hero.getLeftX();
  for (const auto& [box, lowCeiling] : m_obstacles) {
    if (box.top() < feet + kStepHeight || box.y > crown || (lowCeiling && !lowCeilingsToo)) continue;
    const float gap = direction > 0 ? box.x - hero.getRightX() : hero.getLeftX() - box.right();
    // A box that overlaps him by less than kWallGap still counts as ahead, and the room may then
    // be negative: at a gap of -10 he is blocked. A deeper overlap is taken as behind him or
    // around him.
    if (gap > -kWallGap) room = std::min(room, gap);
  }
  return room;
}

float Walker::roomAhead(const Hero& hero, int direction) const { return clearance(hero, direction, true); }

bool Walker::hasRoomFor(Vec2 centre, Vec2 half) const {
  const Vec2 low = centre - half, high = centre + half;
  if (low.x < 0 || high.x > m_map.size().width) return false;
  return std::ranges::none_of(m_obstacles, [&](const Obstacle& each) {
    return low.x < each.box.right() && each.box.x < high.x && low.y < each.box.top() && each.box.y < high.y;
  });
}

// Counts only undersides that the top has yet to reach: with the top at 100 and a rise of 50,
// those from 100 up to but not including 150.
bool Walker::meetsCeiling(Vec2 centre, Vec2 half, float rise, float skin) const {
  const float top = centre.y + half.y;
  return std::ranges::any_of(m_obstacles, [&](const Obstacle& each) {
    return top <= each.box.y && each.box.y < top + rise && centre.x - half.x - skin < each.box.right() &&
           each.box.x < centre.x + half.x + skin;
  });
}

bool Walker::hasHeadroom(const Hero& hero, float height) const {
  const Vec2 half{hero.config.bodyW / 2, (hero.config.bodyH + hero.config.headH) / 2};
  return !hero.squating && !meetsCeiling({hero.position().x, hero.getMinY() + half.y}, half, height, 0);
}

// --- Going it

void Walker::run(const Hero& hero, int direction) {
  if (!hero.jumping) m_leap.reset();
  // On the ground a low ceiling does not hold him back; in the air it does.
  const bool blocked = direction != 0 && clearance(hero, direction, hero.jumping) < kWallGap;
  m_hands.walk(blocked ? 0 : direction);
  // He rises on the spot. Once his feet are nearly level with the top of the block, clearance
  // skips it and he moves on over it.
  if (blocked && !hero.jumping) m_hands.tap("Button_Jump");
}

void Walker::runUpToObstacle(const Hero& hero, int direction) {
  m_leap.reset();
  m_hands.walk(direction != 0 && roomAhead(hero, direction) < kWallGap ? 0 : direction);
}

void Walker::goTo(const Hero& hero, Vec2 goal, float near) {
  // This comes before the search because the floor under him changes in mid-air, and a new route
  // could turn him round.
  if (m_leap && hero.jumping) return finishLeap(hero);
  const float x = hero.position().x;
  const std::optional<Hop> hop = findRoute(floorOf(hero), x, floorUnder(goal, 0), goal.x).first;
  const int side = sideOf(goal.x - x, near);
  // Called on every frame on foot, arrived or not, since it also keeps the time. With no route
  // there is no hop either, and he runs straight for the goal's x.
  if (escapeIfStuck(hero, !hop && side == 0)) return;
  if (hop)
    takeHop(hero, *hop);
  else
    run(hero, side);
}

void Walker::takeHop(const Hero& hero, const Hop& hop) {
  if (!hop.jump) return run(hero, hop.dir);
  // For an edge at 300, facing right with a body 60 wide, the spot is 300 - (30 + 24) = 246, and
  // up to 14 to either side will do.
  const float spot = hop.takeOffX - static_cast<float>(hop.dir) * (hero.config.bodyW / 2 + kEdgeGap);
  const int side = sideOf(spot - hero.position().x, kTakeOffSlack);
  run(hero, side);
  if (side != 0 || hero.jumping) return;
  m_hands.tap("Button_Jump");
  // Kept only if the tap took him off the ground; otherwise the next frame tries again.
  if (hero.jumping) m_leap = hop;
}

// He rises beside the edge, and moves over once his feet are above it.
void Walker::finishLeap(const Hero& hero) {
  const auto dir = static_cast<float>(m_leap->dir);
  const float toGo = (nearEnd(*m_leap->to, m_leap->dir) - hero.position().x) * dir + kFoothold;
  // With the near end at 300 and a body 60 wide, he holds back past x 254 while his feet are below
  // the top, or he would rise into the floor's underside. Once above it he goes on to 340, which
  // is kFoothold beyond the edge.
  const bool wouldGetBeneath =
      hero.getMinY() < topOf(*m_leap->to) && toGo < kFoothold + hero.config.bodyW / 2 + kWallGap;
  run(hero, toGo <= 0 || wouldGetBeneath ? 0 : m_leap->dir);
}

// Whatever the graph does not know of, a run and a jump in turn to either side gets him out of.
bool Walker::escapeIfStuck(const Hero& hero, bool arrived) {
  if (m_escapeLeft > 0) {
    m_escapeLeft -= kFrameTime;
    run(hero, m_escapeDir);
    // The first half of the escape is a plain run, the second a run with a jump tapped on each
    // frame.
    if (m_escapeLeft < kEscapeTime / 2) m_hands.tap("Button_Jump");
    return true;
  }
  m_stuckFor += kFrameTime;
  // Only sideways movement counts, measured from the last mark and not from the last frame, so
  // jittering on the spot does not pass for progress.
  if (arrived || std::abs(hero.position().x - m_lastProgress.x) > kProgress) {
    m_lastProgress = hero.position();
    m_stuckFor = 0;
  } else if (m_stuckFor > kPatience) {
    m_stuckFor = 0;
    m_escapeLeft = kEscapeTime;
    // Turning round each time means that an escape that failed on one side is followed by one to
    // the other. It begins with the next call.
    m_escapeDir = -m_escapeDir;
  }
  return false;
}

}  // namespace dusk::pilot
