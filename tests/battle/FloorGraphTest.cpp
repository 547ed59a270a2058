/*
 * Builds floor graphs from plain rectangles and compares them with links and routes worked out by
 * hand. nearFloors holds, for each neighbour, the strips of x from which a jump leads there, with
 * the direction to jump in; maps holds, for each goal, the floors to go to next. No battle is
 * started, so only the geometry counts.
 */
#include <gmock/gmock.h>

#include "battle/world/FloorGraph.h"
#include "engine/tilemap/MapFile.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using Strips = std::vector<JumpRange>;

// The parameter top is the walking surface: the slab is 32 thick and its y is its lower edge.
MapObject slab(int id, float left, float right, float top) {
  return {std::to_string(id), left, top - 32, right - left, 32};
}

TEST(FloorGraph, StripsLieBesideTheEdgesThatJoinTwoFloors) {
  struct Case {
    const char* what;
    MapObject upper;
    Strips up, down;
  };
  // Floor 1 spans 1000 to 2000 at height 0. A strip starts 10 px from an edge and is 54 wide: with
  // the upper floor ending at 900, the way up is 1010 to 1064 leftwards, and the way down 836 to
  // 890 rightwards. Cases without strips expect no link: 255 up is still reachable, 256 is not.
  const Case cases[] = {
      {"left of it", slab(2, 500, 900, 200), {{1010, 1064, -1}}, {{836, 890, 1}}},
      {"over its left end", slab(2, 800, 1200, 200), {{1210, 1264, -1}}, {{1136, 1190, 1, true}}},
      {"within it",
       slab(2, 1200, 1500, 255),
       {{1136, 1190, 1}, {1510, 1564, -1}},
       {{1210, 1264, -1, true}, {1436, 1490, 1, true}}},
      {"level with it, so linked twice",
       slab(2, 2100, 2500, 0),
       {{1936, 1990, 1}, {1936, 1990, 1}},
       {{2110, 2164, -1}, {2110, 2164, -1}}},
      {"too high", slab(2, 1200, 1500, 256)},
      {"too far", slab(2, 2257, 2500, 100)},
      {"overhanging both ends", slab(2, 900, 2100, 200)},
      {"beyond a gap in the numbers", slab(3, 1200, 1500, 200)},
  };
  for (const Case& c : cases) {
    auto floors = buildFloorGraph(std::array{slab(1, 1000, 2000, 0), c.upper}, {});
    EXPECT_EQ(floors[1].nearFloors[numberOf(c.upper)], c.up) << c.what;
    EXPECT_EQ(floors[numberOf(c.upper)].nearFloors[1], c.down) << c.what;
  }
}

TEST(FloorGraph, RoutesNameEveryNeighbourThatIsAStepNearer) {
  const MapObject hill{"5", 3000, 0, 0, 0, {{0, 0}, {200, -100}, {400, 0}}};
  const std::array jumps{MapObject{"", 3380, 0, 40, 10, {}, {{"cid", "5"}, {"nid", "1"}, {"link", ""}}},
                         MapObject{"", 2980, 0, 40, 10, {}, {{"cid", "1"}, {"nid", "5"}, {"link", ""}}},
                         MapObject{"", 0, 0, 40, 10, {}, {{"cid", "1"}, {"nid", "9"}}}};
  auto floors = buildFloorGraph(std::array{slab(1, 0, 4000, 0), slab(2, 200, 600, 224),
                                           slab(3, 1000, 1400, 224), slab(4, 500, 1100, 448), hill},
                                jumps);

  // Floor 4 lies 448 above floor 1, too high for one jump, and floors 2 and 3 are equally good
  // halfway stops, so both are named.
  EXPECT_THAT(floors[1].maps[4], ElementsAre(2, 3));
  EXPECT_THAT(floors[2].maps[1], ElementsAre(1));
  EXPECT_THAT(floors[5].maps[4], ElementsAre(1));
  EXPECT_EQ(floors[5].pointRight, Vec2(3400, 0));
  // Each linked object serves both directions, whichever floor its cid names. The strips come in
  // order of x, although the right one was listed first, and both directions point towards the
  // hill.
  EXPECT_EQ(floors[1].nearFloors[5], (Strips{{2980, 3020, 1, false, true}, {3380, 3420, -1, false, true}}));
  // An object that names a floor which does not exist must not bring that floor into being.
  EXPECT_FALSE(floors.contains(9));
}

}  // namespace
}  // namespace dusk
