#include "engine/render/ClipNode.h"
#include "engine/render/TextureCache.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

// A large opaque picture, as a battle's backdrop, with a floor of opaque tiles from a sheet drawn over it.
class HiddenPartsTest : public DrawingTest {
 protected:
  HiddenPartsTest() {
    Pixels backdrop(300, 300);
    for (int y = 0; y < 300; ++y) {
      for (int x = 0; x < 300; ++x) {
        backdrop.at(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                             static_cast<std::uint8_t>((x + y) * 3), 255};
      }
    }
    writeImage("backdrop.png", backdrop);
    Pixels tiles(300, 20, kGreen);
    for (int x = 20; x < 40; ++x)
      for (int y = 0; y < 20; ++y) tiles.at(x, y) = {255, static_cast<std::uint8_t>(x * 9), 0, 255};
    writeImage("tiles.png", tiles);
    m_tiles = TextureCache::getInstance().load("tiles.png");
  }

  void addBackdrop(Node& parent) {
    Sprite& backdrop = place(parent, "backdrop.png", {-20.25f, -30.6f});
    backdrop.setScale(1.1f);
  }

  // Rows of tiles side by side and a block of them, at a scale and place that puts their edges between
  // pixels.
  void addFloor(Node& parent) {
    Node& floor = parent.add<Node>();
    floor.setPosition(7.37f, 5.61f);
    floor.setScale(1.3f);
    const auto tile = [&](int column, int row) {
      auto frame = std::make_shared<SpriteFrame>(
          SpriteFrame{"", m_tiles, {static_cast<float>((column % 2) * 20), 0, 20, 20}, {20, 20}, {0, 0}});
      place(floor, frame, {column * 20.f, row * 20.f});
    };
    for (int column = 0; column < 7; ++column) tile(column, 0);
    for (int row = 1; row < 4; ++row)
      for (int column = 2; column < 5; ++column) tile(column, row);
  }

  // Drawn in a clip of the whole screen, the floor cannot hide anything drawn before it.
  Node& apart() { return scene().add<ClipRect>(kScreen); }

 private:
  TextureRef m_tiles;
};

TEST_F(HiddenPartsTest, APictureLeavesOutWhatOpaqueTilesDrawnAfterItHideAndLooksTheSame) {
  for (const int density : {1, 2}) {
    scene().removeAllChildren();
    addBackdrop(scene());
    addFloor(apart());
    const FrameStats whole = draw(density);
    const Pixels expected = frame;

    scene().removeAllChildren();
    addBackdrop(scene());
    addFloor(scene());
    EXPECT_GT(draw(density).triangles, whole.triangles) << density;
    EXPECT_LE(largestDifference(frame, expected), kPieceRounding) << density;
  }
}

TEST_F(HiddenPartsTest, KeepsWhatTilesDrawnBeforeItOrSeeThroughOnesWouldHide) {
  addBackdrop(scene());
  draw();
  const Pixels backdrop = frame;

  scene().removeAllChildren();
  addFloor(scene());
  addBackdrop(scene());
  draw();
  EXPECT_LE(largestDifference(frame, backdrop), kPieceRounding);

  scene().removeAllChildren();
  addBackdrop(scene());
  addFloor(scene());
  for (Node* tile : scene().children().back()->children()) tile->setOpacity(254);
  EXPECT_EQ(draw().triangles, 2 + 16 * 2);
}

}  // namespace
}  // namespace dusk::test
