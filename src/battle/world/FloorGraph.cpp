/*
 * Builds the graph of floors that walkers navigate. buildFloorGraph reads the map objects into
 * floors, finds the unbroken run of ids from 1, links the rectangles in that run by their shapes,
 * adds the hand-placed jumps, and last spreads out from each goal to fill in the routes. The order
 * matters, since the routes come from whatever strips exist by then. Strips are kept in nearFloors
 * and routes in maps, both inside the floors themselves.
 */
#include "battle/world/FloorGraph.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "engine/base/Log.h"
#include "engine/tilemap/MapFile.h"

namespace dusk {
namespace {

using Floors = std::map<int, FloorObject>;

constexpr float kReach = 256;  // upwards and sideways
constexpr float kStripNear = 10;
constexpr float kStripFar = 64;

FloorObject readFloor(const MapObject& object) {
  FloorObject floor{numberOf(object), object.x,      object.y,
                    object.width,     object.height, object.property("squat").has_value()};
  if (floor.id <= 0) return floor;
  floor.isRect = object.polylinePoints.empty();
  if (floor.isRect) {
    floor.pointLeft = {object.x, object.y + object.height};
    floor.pointRight = {object.x + object.width, object.y + object.height};
  } else {
    const auto [left, right] =
        std::ranges::minmax(object.polylinePoints, {}, [](Vec2 point) { return point.x; });
    floor.pointLeft = {object.x + left.x, object.y};
    floor.pointRight = {object.x + right.x, object.y};
  }
  return floor;
}

// The strip from which a unit facing `dir` comes to the edge at `x`.
JumpRange stripBefore(float x, int dir) {
  // For an edge at 500, facing right gives 436 to 490 and facing left gives 510 to 564.
  return dir > 0 ? JumpRange{x - kStripFar, x - kStripNear, dir}
                 : JumpRange{x + kStripNear, x + kStripFar, dir};
}

void linkByShape(FloorObject& high, FloorObject& low) {
  const float highLeft = high.pointLeft.x, highRight = high.pointRight.x;
  const float lowLeft = low.pointLeft.x, lowRight = low.pointRight.x;
  const float rise = high.pointLeft.y - low.pointLeft.y;
  // The caller passes each pair in both orders, and a negative rise drops the one that is upside
  // down.
  if (rise < 0 || rise >= kReach || highLeft - lowRight > kReach || lowLeft - highRight > kReach) return;
  if (highLeft < lowLeft && highRight > lowRight) return;

  // A unit on the lower floor comes from `lowEdge` facing `dir`; one on the upper leaves the other way.
  const auto link = [&](float lowEdge, float highEdge, int dir) {
    low.nearFloors[high.id].push_back(stripBefore(lowEdge, dir));
    // The pointer holds only until this vector grows again, so linkOverhang marks the strip at
    // once. Only the upper floor's strip is marked down; from below the unit still has to jump.
    return &high.nearFloors[low.id].emplace_back(stripBefore(highEdge, -dir));
  };
  const auto linkOverhang = [&](float edge, int dir) { link(edge, edge, dir)->down = true; };
  if (highLeft < lowLeft && highRight < lowLeft) {
    link(lowLeft, highRight, -1);
  } else if (highLeft < lowLeft) {
    linkOverhang(highRight, -1);
  } else if (highLeft < lowRight) {
    // An upper floor from 300 to 500 above a lower one from 100 to 800 is linked at both edges,
    // the left first: at 300 the strips are 236 to 290 below and 310 to 364 above.
    linkOverhang(highLeft, 1);
    if (highRight < lowRight) linkOverhang(highRight, -1);
  } else {
    link(lowRight, highLeft, 1);
  }
}

void insertInOrder(std::vector<JumpRange>& strips, const JumpRange& strip) {
  // Only the front is compared: with one strip at 310 present, 200 goes before it and 400 behind
  // it.
  strips.insert(strips.empty() || strips.front().x < strip.x ? strips.end() : strips.begin(), strip);
}

void linkByHand(Floors& floors, const MapObject& jump) {
  const auto number = [&](const char* key, int absent) {
    return static_cast<int>(jump.number(key).value_or(absent));
  };
  const int from = number("cid", 0), to = number("nid", 0);
  // Tested before the indexing below, where operator[] would add an empty floor for an unknown id.
  if (from <= 0 || to <= 0 || !floors.contains(from) || !floors.contains(to)) {
    return log::warn("skipped a jump from floor {} to floor {}: the level lacks one of them", from, to);
  }
  const float x = jump.x, x2 = jump.x + jump.width;
  const bool link = jump.property("link").has_value();
  // A walkway works both ways, so each floor gets a strip, and the "dir" property is not read.
  if (link) insertInOrder(floors[to].nearFloors[from], {.x = x, .x2 = x2, .dir = -1, .link = true});
  insertInOrder(floors[from].nearFloors[to],
                {.x = x, .x2 = x2, .dir = link ? 1 : number("dir", 1), .link = link});
}

// Spreads out from `goal`, telling each floor which of its neighbours are a step nearer.
void addRoutesTo(Floors& floors, int goal, int lastInRun) {
  std::set<int> visited{goal};
  for (std::set<int> layer{goal}; !layer.empty();) {
    std::set<int> next;
    for (const int id : layer) {
      for (const auto& [neighbour, strips] : floors[id].nearFloors) {
        if (visited.contains(neighbour)) continue;
        // visited grows only after the whole layer, so a floor met twice in one layer records both
        // ways: if goal 1 borders 2 and 3, and both of these border 4, floor 4 gets {2, 3} for
        // goal 1.
        next.insert(neighbour);
        if (neighbour <= lastInRun) floors[neighbour].maps[goal].push_back(id);
      }
    }
    visited.insert(next.begin(), next.end());
    layer = std::move(next);
  }
}

}  // namespace

int numberOf(const MapObject& object) { return std::atoi(object.name.c_str()); }

Floors buildFloorGraph(std::span<const MapObject> objects, std::span<const MapObject> jumps) {
  Floors floors;
  for (const MapObject& object : objects) floors[numberOf(object)] = readFloor(object);

  // Floors beyond a gap in the numbering get only the links that are placed by hand, and no routes.
  int lastInRun = 0;
  while (floors.contains(lastInRun + 1)) ++lastInRun;

  for (int high = 1; high <= lastInRun; ++high) {
    for (int low = 1; low <= lastInRun; ++low) {
      if (high != low && floors[high].isRect && floors[low].isRect) linkByShape(floors[high], floors[low]);
    }
  }
  for (const MapObject& jump : jumps) linkByHand(floors, jump);
  for (int goal = 1; goal <= lastInRun; ++goal) addRoutesTo(floors, goal, lastInRun);
  return floors;
}

}  // namespace dusk
