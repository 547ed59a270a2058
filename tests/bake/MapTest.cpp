/*
 * Draws small text maps and checks what becomes of them: the objects that the game's map parser
 * reads from the baked Tmx, and the faults raised for maps that cannot be walked. Both tests build
 * their maps through levelWith, so the expected pixels, lines and columns follow from where a
 * stamp lies.
 */
#include <gmock/gmock.h>

#include "bake/map/Level.h"
#include "bake/map/Tmx.h"
#include "bake/map/Walkability.h"
#include "engine/tilemap/MapFile.h"

namespace dusk::bake {
namespace {

struct Stamp {
  int x, y;  // y counts from the ground's one row
  std::string text;
};

// A flat map of 60 by 30 with its four points at the left, and more stamped on it.
Level levelWith(std::vector<Stamp> stamps) {
  std::vector<std::string> rows(30, std::string(60, ' '));
  stamps.push_back({0, 0, std::string(60, '#')});
  stamps.push_back({6, 1, "SEMF"});
  // Row 29 is the ground, so a stamp at y 7 lands in row 22. The shared stamps come last and
  // overwrite what a test put in their place. A stamp that ran past column 60 would lengthen its
  // row.
  for (const Stamp& stamp : stamps) rows[29 - stamp.y].replace(stamp.x, stamp.text.size(), stamp.text);
  return Level::parse("a.map", fmt::format("theme town\n{}\n", fmt::join(rows, "\n")));
}

TEST(Maps, TheGameReadsWhatTheGridDraws) {
  const Level level = levelWith({{20, 7, "========"}, {40, 1, "hhhhhhhhhh"}, {42, 2, "hhhhhh"}});
  checkWalkable(level);
  const MapFile map = MapFile::parse(toTmx(level), "a.tmx");

  // A tile is 32 px, so the platform of 8 tiles at 20, 7 becomes 640, 224, 256, 32. The hill is
  // two rows high and peaks at -64, as a polyline's y grows downwards.
  const auto floors = map.objects("floor");
  ASSERT_EQ(floors.size(), 6u);
  EXPECT_EQ(floors[0].name, "1");
  EXPECT_EQ(floors[0].rect(), Rect(0, 0, 1920, 32));
  EXPECT_THAT(floors[1].polylinePoints,
              testing::ElementsAre(Vec2(0, 0), Vec2(128, -64), Vec2(192, -64), Vec2(320, 0)));
  EXPECT_EQ(floors[2].rect(), Rect(640, 224, 256, 32));
  EXPECT_EQ(floors[3].name, "-1");
  EXPECT_EQ(floors[3].rect().right(), 0);
  EXPECT_EQ(map.objects("jump").size(), 2u);
  EXPECT_EQ(map.objects("monster").front().rect().origin(), Vec2(272, 96));
}

TEST(Maps, AMapThatCannotBeWalkedNamesItsLineAndFault) {
  const std::pair<std::vector<Stamp>, const char*> cases[] = {
      {{{20, 9, "======"}}, "a.map:22: column 21: no walker can get here"},
      {{{20, 7, "======"}, {32, 7, "======"}}, "a gap is at most 3"},
      {{{52, 7, "======"}}, "5 free tiles"},
      {{{57, 1, "M"}}, "a.map:30: column 58: 'M' needs a floor"},
      {{{30, 7, "LLLLLLL"}}, "a lift needs"},
      {{{30, 3, "?"}}, "means nothing"},
      {{{30, 3, "##"}}, "the ground is whole rows"}};
  for (const auto& [stamps, fault] : cases) {
    EXPECT_THAT([&stamps = stamps] { checkWalkable(levelWith(stamps)); },
                testing::ThrowsMessage<SourceError>(testing::HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace dusk::bake
