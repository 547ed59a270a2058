#include <gtest/gtest.h>

#include "engine/render/OpaqueBlocks.h"

namespace dusk::test {
namespace {

struct AreaCase {
  Rect area;
  bool opaque;
};

// Forty pixels square, opaque but for one pixel at (20, 30).
TEST(OpaqueBlocks, FindsAreasOpaqueWithAMarginOfAPixelAndNothingOutside) {
  Pixels pixels(40, 40, {255, 255, 255, 255});
  pixels.at(20, 30)[3] = 254;
  const OpaqueBlocks blocks(pixels);
  for (const auto& [area, opaque] : {
           AreaCase{{0, 0, 40, 16}, true},      // the margin stops at the edges
           AreaCase{{0, 0, 40, 40}, false},     // holds the pixel
           AreaCase{{0, 0, 40, 23}, true},      // its block and the next begin at 24
           AreaCase{{0, 0, 40, 23.5f}, false},  // the margin reaches row 24
           AreaCase{{32, 0, 8, 40}, true},
           AreaCase{{-1, 0, 10, 10}, false},  // leaves the image
           AreaCase{{30, 30, 10.5f, 5}, false},
       }) {
    EXPECT_EQ(blocks.covers(area), opaque)
        << area.x << " " << area.y << " " << area.width << " " << area.height;
  }
  EXPECT_FALSE(OpaqueBlocks().covers({0, 0, 1, 1}));
}

}  // namespace
}  // namespace dusk::test
