/*
 * Reads one small level through the parser alone, then as a drawn map, and last gives the parser
 * broken texts. The drawing test first writes the image and the level as assets, because the map
 * is loaded by name and names its image in turn. The colours of single pixels then tell which
 * layer lies on top.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/render/ColorLayer.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

constexpr std::string_view kLevel = R"(
<map width="3" height="2" tilewidth="32" tileheight="32">
  <tileset firstgid="1" tilewidth="32" tileheight="32"><image source="tiles.png"/></tileset>
  <layer name="ground"><data encoding="csv">0,0,2,
                                            1,1,1</data></layer>
  <layer name="person"><data encoding="csv">0,0,0,0,0,0</data></layer>
  <layer name="front"><data encoding="csv">0,0,0,0,2,0</data></layer>
  <objectgroup name="floor">
    <object name="1" x="0" y="40" width="96" height="20">
      <properties><property name="squat" value="1"/><property name="kind" value="ice"/></properties>
    </object>
    <object name="2" x="10" y="30"><polyline points="0,0 50,-12.5"/></object>
  </objectgroup>
</map>)";

using TileMapTest = DrawingTest;

// The map is 2 x 32 = 64 high and the file counts y downwards, so the first object's lower edge is
// 64 - 40 - 20 = 4 and the second's origin 64 - 30 = 34. Polyline points keep their written signs.
TEST_F(TileMapTest, ObjectsCountFromTheLowerLeft) {
  const MapFile map = MapFile::parse(kLevel, "level.tmx");
  const auto floors = map.objects("floor");
  ASSERT_EQ(floors.size(), 2u);
  EXPECT_EQ(floors[0].rect(), Rect(0, 4, 96, 20));
  EXPECT_EQ(floors[0].number("squat"), 1);
  EXPECT_EQ(floors[0].number("kind"), std::nullopt);
  EXPECT_EQ(floors[1].y, 34);
  EXPECT_THAT(floors[1].polylinePoints, testing::ElementsAre(Vec2(0, 0), Vec2(50, -12.5)));
  EXPECT_TRUE(map.objects("lift").empty());
}

TEST_F(TileMapTest, UnitsStandBetweenTheLayers) {
  Pixels tiles(64, 32, {255, 0, 0, 255});
  // Fills the right half, which makes tile 1 red and tile 2 green.
  for (int i = 0; i < 32 * 32; ++i) tiles.at(32 + i % 32, i / 32) = {0, 255, 0, 255};
  writeImage("tiles.png", tiles);
  writeAsset("level.tmx", kLevel);
  auto& map = scene().add<TileMap>("level.tmx");
  map.addChild(make<ColorLayer>(kWhite, Size(64, 10)), map.layer("person")->zOrder());
  draw();
  EXPECT_THAT(colorAt({80, 50}), isColor(0x00ff00));
  EXPECT_THAT(colorAt({10, 50}), isColor(0x000000));
  EXPECT_THAT(colorAt({10, 5}), isColor(0xffffff));
  EXPECT_THAT(colorAt({40, 5}), isColor(0x00ff00));

  // Scaled and shifted, tiles show neither gaps nor their neighbours in the image.
  map.setScale(0.7f);
  // The map now ends at 96 * 0.7 - 0.3 = 66.9, so pixels 0 to 65 are wholly covered. Row 15 lies
  // in the lower tiles (22.4 high) and above the white layer (7 high).
  map.setPosition(-0.3f, 0);
  map.layer("front")->setVisible(false);
  draw();
  for (int x = 0; x < 66; ++x) EXPECT_THAT(colorAt({x, 15}), isColor(0xff0000)) << x;
}

TEST_F(TileMapTest, AMalformedMapIsRefusedByName) {
  // Two cells are declared, so a single number is too few.
  const std::string head = R"(<map width="2" height="1" tilewidth="32" tileheight="32">)";
  for (const std::string& text :
       {std::string("<map"), std::string("<sheet/>"), std::string("<map/>"),
        head + "<layer><data>1</data></layer></map>", head + "<layer><data>1,x</data></layer></map>"}) {
    EXPECT_THAT([&] { MapFile::parse(text, "bad.tmx"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("bad.tmx: ")))
        << text;
  }
}

}  // namespace
}  // namespace dusk::test
