#include <gtest/gtest.h>

#include "engine/render/WarmUpSlices.h"

namespace dusk::test {
namespace {

// Which of `draws` draws each frame makes, until a frame leaves none.
std::vector<std::vector<int>> framesOf(WarmUpSlices slices, int draws) {
  std::vector<std::vector<int>> frames;
  do {
    slices.beginFrame();
    std::vector<int>& made = frames.emplace_back();
    for (int draw = 0; draw < draws; ++draw) {
      if (slices.takes()) made.push_back(draw);
    }
  } while (!slices.done() && frames.size() < 10);
  return frames;
}

// Each draw is made once, in its order, and every frame makes one at least, however short its budget.
TEST(WarmUpSlices, MakeEachDrawOnceInOrderAndAtLeastOneAFrame) {
  using Frames = std::vector<std::vector<int>>;
  EXPECT_EQ(framesOf(WarmUpSlices(std::nullopt), 4), (Frames{{0, 1, 2, 3}}));
  EXPECT_EQ(framesOf(WarmUpSlices(std::chrono::hours(1)), 4), (Frames{{0, 1, 2, 3}}));
  EXPECT_EQ(framesOf(WarmUpSlices(std::chrono::microseconds(0)), 3), (Frames{{0}, {1}, {2}}));
  EXPECT_EQ(framesOf(WarmUpSlices(std::chrono::microseconds(0)), 0), (Frames{{}}));
}

}  // namespace
}  // namespace dusk::test
