#include <gtest/gtest.h>

#include "engine/render/ClearMargins.h"

namespace dusk::test {
namespace {

struct ShownCase {
  Rect texels;
  Rect shown;
};

// Forty pixels square, clear but for a square of ten from (12, 20).
TEST(ClearMargins, LeavesOutWhatSamplingFindsClearWithAMarginOfAPixel) {
  Pixels pixels(40, 40);
  for (int y = 20; y < 30; ++y) {
    for (int x = 12; x < 22; ++x) pixels.at(x, y) = {0, 0, 0, 1};
  }
  const ClearMargins margins(pixels);
  for (const auto& [texels, shown] : {
           ShownCase{{0, 0, 40, 40}, {11, 19, 14, 14}},       // blocks from 12 to 24 and from 20 to 32
           ShownCase{{14, 22, 4, 4}, {14, 22, 4, 4}},         // shows something at every edge
           ShownCase{{0, 0, 10, 10}, {0, 0, 0, 0}},           // shows nothing
           ShownCase{{0, 0, 11.5f, 40}, {11, 19, 0.5f, 14}},  // sampling reaches the next pixel
           ShownCase{{30, 30, 10, 10}, {30, 30, 0, 0}},
       }) {
    EXPECT_EQ(margins.shown(texels), shown)
        << texels.x << " " << texels.y << " " << texels.width << " " << texels.height;
  }
  EXPECT_EQ(ClearMargins(Pixels(8, 8, {1, 1, 1, 255})).shown({0, 0, 8, 8}), Rect(0, 0, 8, 8));
  EXPECT_EQ(ClearMargins().shown({2, 2, 3, 3}), Rect(2, 2, 3, 3));
}

}  // namespace
}  // namespace dusk::test
