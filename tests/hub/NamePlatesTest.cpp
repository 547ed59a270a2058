#include "hub/street/NamePlates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace dusk::test {
namespace {

constexpr float kLine = 19;
constexpr float kGap = 8;

NamePlate nameAt(float x, float y = 250) { return {Rect{x, y, 100, 17}, std::nullopt}; }

std::vector<int> linesOf(const std::vector<PlateLift>& lifts) {
  std::vector<int> lines;
  for (const PlateLift& lift : lifts) lines.push_back(lift.lines);
  return lines;
}

TEST(NamePlatesTest, NamesThatWouldCoverOneAnotherRiseInLinesFrontFirst) {
  const struct {
    std::vector<NamePlate> plates;
    std::vector<int> lines;
  } cases[] = {
      // Each of the first three covers the one before; the fourth is far off.
      {{nameAt(0), nameAt(60), nameAt(30, 255), nameAt(400)}, {0, 1, 2, 0}},
      // Outlines a unit apart would run together; three units apart they do not.
      {{nameAt(0), nameAt(101)}, {0, 1}},
      {{nameAt(0), nameAt(103)}, {0, 0}},
  };
  for (const auto& [plates, lines] : cases) EXPECT_EQ(linesOf(liftPlates(plates, {}, kLine)), lines);

  // A name rises over a fixed one as well, and one clear of everything keeps its place.
  const std::vector<Rect> npcName{Rect{50, 262, 120, 20}};
  EXPECT_EQ(linesOf(liftPlates(std::vector{nameAt(0), nameAt(300)}, npcName, kLine)), (std::vector{2, 0}));
}

TEST(NamePlatesTest, ATitleShowsOnlyWhereItCoversNoName) {
  const auto titled = [](float x) { return NamePlate{Rect{x, 250, 100, 17}, Rect{x - 9, 270, 118, 70}}; };
  // The second stands clear; the third's name rises into the first one's title, which gives way.
  const std::vector<NamePlate> plates{titled(0), titled(300), nameAt(40, 250)};
  const std::vector<PlateLift> lifts = liftPlates(plates, {}, kLine);
  EXPECT_EQ(linesOf(lifts), (std::vector{0, 0, 1}));
  EXPECT_FALSE(lifts[0].showsTitle);
  EXPECT_TRUE(lifts[1].showsTitle);

  // Of two titles that would cover each other, the front one shows.
  const std::vector<PlateLift> pair = liftPlates(std::vector{titled(0), titled(105)}, {}, kLine);
  EXPECT_TRUE(pair[0].showsTitle);
  EXPECT_FALSE(pair[1].showsTitle);
}

TEST(NamePlatesTest, APasserByGoesOnlyWhereItsNameKeepsRoomAndMayGoToAnySuchPlace) {
  // Plates 100 wide, at 300 and 700, in a street from 0 to 1000: a plate centred at x keeps its room from
  // 0 to 192, 408 to 592 and 808 to 1000.
  const std::vector<Stand> others{{300, 50}, {700, 50}};
  Random random(7);
  std::set<int> picked;
  for (int i = 0; i < 6000; ++i) {
    const int x = pickStand(others, 50, 0, 1000, kGap, random);
    ASSERT_TRUE(standsClear(others, {static_cast<float>(x), 50}, kGap)) << x;
    picked.insert(x);
  }
  for (const int end : {0, 192, 408, 592, 808, 1000}) EXPECT_TRUE(picked.contains(end)) << end;
  EXPECT_FALSE(picked.contains(193) || picked.contains(407) || picked.contains(593));

  EXPECT_TRUE(standsClear({}, {0, 50}, kGap));
  EXPECT_FALSE(standsClear(others, {400, 50}, kGap));
}

TEST(NamePlatesTest, WhereTheStreetIsFullAPasserByTakesTheRoomiestPlace) {
  // Every place from 0 to 600 lies too near a plate; the widest gap is between 200 and 410.
  const std::vector<Stand> others{{0, 50}, {200, 50}, {410, 50}, {600, 50}};
  Random random(7);
  EXPECT_EQ(pickStand(others, 50, 0, 600, kGap, random), 305);
  EXPECT_EQ(nearestStand(others, {20, 50}, 0, 600, kGap), 305);
  // Nobody about: anywhere in the range.
  const int alone = pickStand({}, 50, 220, 240, kGap, random);
  EXPECT_TRUE(alone >= 220 && alone <= 240);
}

TEST(NamePlatesTest, OneWhoComesInWhereAnotherStandsStepsToTheNearestClearPlace) {
  const std::vector<Stand> others{{300, 50}, {700, 50}};
  EXPECT_EQ(nearestStand(others, {100, 50}, 0, 1000, kGap), 100);  // clear already
  EXPECT_EQ(nearestStand(others, {330, 50}, 0, 1000, kGap), 408);
  EXPECT_EQ(nearestStand(others, {250, 50}, 0, 1000, kGap), 192);
  EXPECT_EQ(nearestStand(others, {250, 50}, 250, 1000, kGap), 408);  // not beyond the range
}

// The street shares the game's random source, so a full street must not draw more or less than an empty one.
TEST(NamePlatesTest, APickDrawsOnceHoweverFullTheStreetIs) {
  Random full(3);
  Random empty(3);
  pickStand(std::vector<Stand>{{0, 50}, {200, 50}, {410, 50}, {600, 50}}, 50, 0, 600, kGap, full);
  pickStand({}, 50, 0, 600, kGap, empty);
  EXPECT_EQ(full.between(0, 1 << 30), empty.between(0, 1 << 30));
}

}  // namespace
}  // namespace dusk::test
