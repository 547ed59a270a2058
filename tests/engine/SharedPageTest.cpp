#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/ContentPaths.h"
#include "engine/render/TextureCache.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

// Small images share the pages of one texture, so that a scene of many draws them in few calls.
using SharedPageTest = DrawingTest;

TEST_F(SharedPageTest, SmallImagesShareATextureWithoutBleedingAndAFullOneIsUsedAgain) {
  const auto stack = [&](const std::string& prefix, int count) {
    for (int i = 1; i <= count; ++i) {
      const std::string name = prefix + std::to_string(i) + ".png";
      writeImage(name, Pixels(150, 150, i < count ? kRed : kGreen));
      place(scene(), name, {0, 0}).setScale(8);
    }
  };
  stack("few", 5);
  EXPECT_EQ(draw().drawCalls, 1);
  EXPECT_THAT(colorAt({0, 0}), isColor(0x00ff00));

  stack("many", 30);
  EXPECT_GT(draw().drawCalls, 1);
  EXPECT_THAT(colorAt({0, 0}), isColor(0x00ff00));

  scene().removeAllChildren();
  frames(1);
  TextureCache::getInstance().removeUnused();
  draw();
  stack("later", 5);
  EXPECT_EQ(draw().drawCalls, 1);
}

// A page full of images that have gone makes room for new ones at once, and moves those still shown without
// decoding them again: their files are gone by then.
TEST_F(SharedPageTest, MakesRoomWithoutDecodingTheImagesItKeeps) {
  constexpr int kFillingThePage = 18;  // images of 150 pixels, and their borders, on 1024 by 512
  constexpr int kKept = 4;
  const auto image = [&](const std::string& name, Pixels::Rgba color, Vec2 corner) -> Sprite& {
    writeImage(name, Pixels(150, 150, color));
    Sprite& sprite = place(scene(), name, corner);
    sprite.setScale(0.2f);
    return sprite;
  };
  std::vector<Sprite*> gone;
  for (int i = 0; i < kFillingThePage - kKept; ++i)
    gone.push_back(&image("gone" + std::to_string(i) + ".png", kRed, {0, 60}));
  for (int i = 0; i < kKept; ++i)
    image("kept" + std::to_string(i) + ".png", i % 2 ? kBlue : kGreen, {i * 40.f, 0});
  EXPECT_EQ(draw().drawCalls, 1);
  for (int i = 0; i < kKept; ++i)
    std::filesystem::remove(*ContentPaths::getInstance().find("kept" + std::to_string(i) + ".png"));

  for (Sprite* sprite : gone) sprite->removeFromParent();
  frames(1);
  TextureCache::getInstance().removeUnused();
  draw();
  for (int i = 0; i < kKept; ++i) image("new" + std::to_string(i) + ".png", kRed, {i * 40.f + 10, 40});
  EXPECT_EQ(draw().drawCalls, 2);  // what was drawn before the move still uses the old page
  EXPECT_EQ(draw().drawCalls, 1);
  for (int i = 0; i < kKept; ++i) {
    EXPECT_THAT(colorAt({i * 40.f + 5, 5}), isColor(i % 2 ? 0x0000ff : 0x00ff00));
    EXPECT_THAT(colorAt({i * 40.f + 15, 45}), isColor(0xff0000));
  }
  EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

// A host that draws seldom, as the pilot does, lets a whole scene's images go between two frames. The next
// frame takes their room for its own images, in place of a texture and a draw call for each of them.
TEST_F(SharedPageTest, TakesBackTheRoomOfImagesThatWentWhileNothingWasDrawn) {
  constexpr int kFillingThePage = 18;  // images of 150 pixels, and their borders, on 1024 by 512
  constexpr int kNew = 6;
  const auto stack = [&](const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) {
      const std::string name = prefix + std::to_string(i) + ".png";
      writeImage(name, Pixels(150, 150, i + 1 < count ? kRed : kGreen));
      place(scene(), name, {0, 0}).setScale(0.2f);
    }
  };
  stack("gone", kFillingThePage);
  EXPECT_EQ(draw().drawCalls, 1);

  scene().removeAllChildren();
  frames(1);
  TextureCache::getInstance().removeUnused();
  stack("new", kNew);
  EXPECT_EQ(draw().drawCalls, 1);
  EXPECT_THAT(colorAt({5, 5}), isColor(0x00ff00));
}

// Images of ever smaller heights take shelves down the page, and a tall one that comes last finds none: the
// page packs its images again, tallest first, and from the next frame on all are drawn from it. A taller one
// still, which finds no room after that move, brings a second one in the same frame, so that the next frame
// is spared it.
struct TallLast {
  const char* name;
  std::vector<int> sides;
  int callsInTheirFrame;  // what was drawn before each move still uses the page it had
};

class SharedPageMoves : public DrawingTest, public testing::WithParamInterface<TallLast> {};

TEST_P(SharedPageMoves, MakeWholeTheRoomThatImagesOfManyHeightsLeftInPieces) {
  const auto& [name, tallLast, callsInTheirFrame] = GetParam();
  std::vector<int> sides{150, 100, 70, 48, 34};
  sides.insert(sides.end(), tallLast.begin(), tallLast.end());
  int x = 0;
  for (const int side : sides) {
    const std::string file = "side" + std::to_string(side) + ".png";
    writeImage(file, Pixels(side, side, std::ranges::find(tallLast, side) != tallLast.end() ? kGreen : kRed));
    place(scene(), file, {static_cast<float>(x), 0}).setScale(0.1f);
    x += 20;
  }
  EXPECT_EQ(draw().drawCalls, callsInTheirFrame);
  EXPECT_EQ(draw().drawCalls, 1);
  EXPECT_THAT(colorAt({105, 5}), isColor(0x00ff00));
  EXPECT_THAT(colorAt({static_cast<float>(x) - 15, 5}), isColor(0x00ff00));
  EXPECT_THAT(colorAt({5, 5}), isColor(0xff0000));
  EXPECT_THAT(takeMissing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(SharedPageTest, SharedPageMoves,
                         testing::Values(TallLast{"OnceForOne", {180}, 2},
                                         TallLast{"TwiceForTwo", {180, 190}, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dusk::test
