/*
 * Checks that a level can be played through, from cheap tests to costly ones: its size, the pieces
 * it must have, the room around points and lifts, and last the ways between floors. For those it
 * treats floors as a graph, where areLinked judges a pair and checkReachable follows the links
 * from the first floor. Faults go to level.fail with the piece concerned.
 */
#include "bake/map/Walkability.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/map/Level.h"

namespace dusk::bake {
namespace {

// All in tiles.
constexpr int kLeastWidth = 51;
constexpr int kLeastHeight = 29;
constexpr int kLinkedWithin = 8;  // Units try to jump between any two floors this near; see FloorGraph.
constexpr int kWidestGap = 3;
constexpr int kRunUp = 5;
constexpr int kHeadroom = 6;
constexpr int kSpawnSpread = 5;  // Monsters appear up to 100 px to either side, and have a body.
constexpr int kLiftWidth = 7;

// Only the sides of the map bound the area; its top and bottom are not tested.
bool isFree(const Level& level, const Cells& area) {
  return area.x >= 0 && area.right() <= level.width &&
         std::ranges::none_of(level.floors(), [&](const Piece& floor) { return floor.overlaps(area); });
}

// Whether units will go between the two floors. Fails where they would try and never get there.
bool areLinked(const Level& level, const Piece& high, const Piece& low) {
  // A hill links only to the ground that it stands on, and only when it is passed as `high`. The
  // caller tries both orders, so the pair is still found.
  if (high.sign == sign::kHill || low.sign == sign::kHill)
    return low.sign == sign::kGround && high.y == low.top();
  // Negative when the floors overlap from side to side. A floor ending at 17 and one starting at
  // 20 have a gap of 3.
  const int gap = std::max(high.x - low.right(), low.x - high.right());
  const int rise = high.top() - low.top();
  // A negative rise is left to the call with the floors swapped. A rise of 8 is already out of
  // range but a gap of 8 is not, so gaps of 4 to 8 fail below.
  if (rise < 0 || rise >= kLinkedWithin || gap > kLinkedWithin) return false;
  // A high floor that juts out past both ends of the low one has no edge above it to jump to.
  if (high.x < low.x && high.right() > low.right()) return false;
  if (gap > kWidestGap) level.fail(high, "a gap is at most 3 tiles, or more than 8 so that nobody tries it");

  // `x` is the left end of the run-up. The free space reaches 5 tiles above the higher floor: a
  // rise of 4 needs 9.
  const auto checkRunUp = [&](int x) {
    const bool onFloor = x >= low.x && x + kRunUp <= low.right();
    if (!onFloor || !isFree(level, {x, low.top(), kRunUp, rise + kHeadroom - 1})) {
      level.fail(high, "the floor below needs 5 free tiles beside this edge to jump from");
    }
  };
  // Only edges over the lower floor are tested. One flush with that floor's end fails, as no tile
  // is left beside it.
  if (high.x >= low.x && high.x < low.right()) checkRunUp(high.x - kRunUp);
  if (high.right() >= low.x && high.right() <= low.right()) checkRunUp(high.right());
  return true;
}

void checkReachable(const Level& level) {
  const std::vector<Piece> floors = level.floors();
  std::vector<std::vector<std::size_t>> links(floors.size());
  for (std::size_t high = 0; high < floors.size(); ++high) {
    for (std::size_t low = 0; low < floors.size(); ++low) {
      if (high == low || !areLinked(level, floors[high], floors[low])) continue;
      links[high].push_back(low);
      links[low].push_back(high);
    }
  }
  // `reached` is both the queue and the record of visited floors. It grows during the walk, so the
  // outer loop goes by index.
  std::vector<std::size_t> reached{0};
  for (std::size_t i = 0; i < reached.size(); ++i) {
    for (const std::size_t next : links[reached[i]]) {
      if (std::ranges::count(reached, next) == 0) reached.push_back(next);
    }
  }
  for (std::size_t i = 0; i < floors.size(); ++i) {
    if (std::ranges::count(reached, i) == 0) level.fail(floors[i], "no walker can get here from the ground");
  }
}

void checkPoint(const Level& level, const Piece& point) {
  const int spread = point.sign == sign::kSpawn || point.sign == sign::kStart ? kSpawnSpread : 1;
  // A spawn at column 20 needs columns 15 to 25; a supply there needs 19 to 21.
  const Cells room{point.x - spread, point.y, 2 * spread + 1, kHeadroom};
  // The point may hang above its floor, but one single floor must span the whole width, with
  // nothing between it and the headroom.
  const bool stands = std::ranges::any_of(level.floors(), [&](const Piece& floor) {
    return floor.top() <= point.y && floor.x <= room.x && room.right() <= floor.right() &&
           isFree(level, {room.x, floor.top(), room.width, room.top() - floor.top()});
  });
  if (!stands) {
    level.fail(point,
               fmt::format("'{}' needs a floor and headroom for {} tiles to each side", point.sign, spread));
  }
}

}  // namespace

void checkWalkable(const Level& level) {
  if (level.width < kLeastWidth || level.height < kLeastHeight) {
    level.fail(
        {}, fmt::format("a map is at least {} by {} tiles, to fill the screen", kLeastWidth, kLeastHeight));
  }
  for (const char needed : {sign::kStart, sign::kExit, sign::kSpawn, sign::kSupply}) {
    // A lone char has no terminator, so its length is passed with it.
    if (level.piecesOf({&needed, 1}).empty()) level.fail({}, fmt::format("the map has no '{}'", needed));
  }
  for (const Piece& point : level.piecesOf("SEMF")) checkPoint(level, point);
  for (const Piece& lift : level.piecesOf("L")) {
    // The shaft runs from the lift's bottom to 6 tiles above the upper floor. From 1 to a top of
    // 12 that makes 17 tiles.
    const Cells shaft{lift.x, lift.y, lift.width, level.topOfLift(lift).top() - lift.y + kHeadroom};
    if (lift.width != kLiftWidth || !isFree(level, shaft))
      level.fail(lift, "a lift is 7 tiles wide, in a free shaft");
  }
  checkReachable(level);
}

}  // namespace dusk::bake
