#include <gtest/gtest.h>

#include "engine/render/ColorLayer.h"
#include "engine/render/OpaqueBlocks.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

struct AreaCase {
  Rect area;
  bool opaque;
};

// Forty pixels square, opaque but for one pixel at (20, 30), in the blocks from 16 and from 24.
TEST(OpaqueBlocks, FindsAreasOpaqueWhereverSamplingReachesAndNothingOutside) {
  Pixels pixels(40, 40, {255, 255, 255, 255});
  pixels.at(20, 30)[3] = 254;
  const OpaqueBlocks blocks(pixels);
  for (const auto& [area, opaque] : {
           AreaCase{{0, 0, 40, 16}, true},      // the margin stops at the edges
           AreaCase{{0, 0, 40, 40}, false},     // holds the pixel
           AreaCase{{0, 0, 40, 23}, true},      // its block and the next begin at 24
           AreaCase{{0, 0, 40, 23.6f}, false},  // sampling reaches row 24
           AreaCase{{0, 0, 40, 23.5f}, true},   // a sample on the centre of row 23 weighs it alone
           AreaCase{{0.5f, 0.5f, 23, 23}, true},
           AreaCase{{24.5f, 0.5f, 15, 39}, true},  // inset by half a pixel, beside the block that holds it
           AreaCase{{24.4f, 0.5f, 15, 39}, false},
           AreaCase{{32, 0, 8, 40}, true},
           AreaCase{{-1, 0, 10, 10}, false},  // leaves the image
           AreaCase{{30, 30, 10.5f, 5}, false},
       }) {
    EXPECT_EQ(blocks.covers(area), opaque)
        << area.x << " " << area.y << " " << area.width << " " << area.height;
  }
  EXPECT_FALSE(OpaqueBlocks().covers({0, 0, 1, 1}));
}

// A map's tiles leave out half a pixel all round: one beside a see-through tile of its sheet is drawn
// unblended, stretched and placed between pixels as a map may be, and shows none of its neighbour.
class InsetPiecesTest : public DrawingTest {
 protected:
  InsetPiecesTest() { m_texture = loadHalfClearSheet("tiles.png", kLarge); }

  void piece(float x, Vec2 corner) {
    const Rect source{x + 0.5f, 0.5f, kSide, kSide};
    auto frame = std::make_shared<SpriteFrame>(SpriteFrame{"", m_texture, source, {kSide, kSide}, {0, 0}});
    place(scene(), frame, corner).setScale(kScale);
  }

  static constexpr int kLarge = 320;  // an image that keeps a texture of its own, in whole blocks
  static constexpr float kSide = 19;
  static constexpr float kScale = 7;  // too large to be blended for the sake of its batch
  static constexpr float kBesideSeeThrough = kLarge / 2.f - 20;

 private:
  TextureRef m_texture;
};

TEST_F(InsetPiecesTest, DrawsATileBesideASeeThroughOneUnblended) {
  piece(0, {0.3f, 0});
  constexpr Vec2 kCorner{60.3f, -20.4f};
  piece(kBesideSeeThrough, kCorner);
  // The colour layer, and both tiles in one unblended batch; the second, blended, would take a call of its
  // own.
  EXPECT_EQ(draw().drawCalls, 2);
  const float right = kCorner.x + kSide * kScale;
  for (const Vec2& at :
       {Vec2{right - 0.5f, 2}, Vec2{right - 0.5f, 50}, Vec2{right - 0.5f, kScreen.height - 1}})
    EXPECT_THAT(colorAt(at), isColor(0x0000ff)) << at.x << " " << at.y;
  EXPECT_THAT(colorAt({right + 1, 50}), isColor(0x804000));
}

}  // namespace
}  // namespace dusk::test
