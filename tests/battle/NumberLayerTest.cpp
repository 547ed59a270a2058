#include <algorithm>
#include <array>
#include <cmath>
#include <random>

#include "battle/world/NumberLayer.h"
#include "support/EngineTest.h"

namespace dusk::test {
namespace {

// The rule of where a number starts, in its plainest form: every number of the last moments is read.
class EveryNumberRead {
 public:
  Vec2 place(Vec2 origin, std::uint64_t frame) {
    std::array<std::int64_t, 3> lastUse{-1, -1, -1};
    int sameFrame = 0;
    for (const Landed& landed : m_landed) {
      if (frame - landed.frame > 36) continue;
      if (std::abs(landed.origin.x - origin.x) > 90 || std::abs(landed.origin.y - origin.y) > 60) continue;
      lastUse[landed.lane] = std::max(lastUse[landed.lane], static_cast<std::int64_t>(landed.frame));
      sameFrame += landed.frame == frame;
    }
    const auto lane = static_cast<int>(std::ranges::min_element(lastUse) - lastUse.begin());
    m_landed.push_back({origin, frame, lane});
    constexpr float kLanes[] = {0, 80, -80};
    return origin + Vec2{kLanes[lane], 30 * static_cast<float>(sameFrame)};
  }

 private:
  struct Landed {
    Vec2 origin;
    std::uint64_t frame;
    int lane;
  };
  std::vector<Landed> m_landed;
};

// Hundreds of numbers a frame on a pile, a stream on the corner of the squares in which the layer files its
// numbers, lone ones, a lull longer than numbers live, and places exactly at the edge of a spot: each number
// starts where reading every number says it should.
class Numbers : public EngineTest {};

TEST_F(Numbers, ArePlacedAsIfEveryRecentNumberWereRead) {
  const Owned<NumberLayer> layer = make<NumberLayer>();
  EveryNumberRead everything;
  std::mt19937 random(7);
  const auto below = [&](int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); };
  const Vec2 spots[] = {{600, 300}, {640, 256}, {1300.37f, 293.48f}, {-77.3f, 1024}};
  int placed = 0;
  int mismatched = 0;
  for (int frame = 0; frame < 400; ++frame) {
    frames(1);
    if (frame >= 200 && frame < 240) continue;
    const int count = below(10) < 7 ? below(4) : below(10) == 0 ? 200 + below(200) : below(60);
    for (int i = 0; i < count; ++i) {
      Vec2 origin;
      if (below(3) == 0) {
        origin = {1200 + static_cast<float>(below(2700)) / 10, below(2) == 0 ? 290.48f : 295.48f};
      } else {
        const Vec2 offset{static_cast<float>(below(401) - 200) / 2, static_cast<float>(below(281) - 140) / 2};
        origin = spots[below(std::size(spots))] + offset;
      }
      const Vec2 expected = everything.place(origin, Director::getInstance().frameCount());
      const Vec2 got = layer->place(origin);
      ++placed;
      if (got != expected && ++mismatched <= 3)
        ADD_FAILURE() << "frame " << frame << " at " << origin.x << "," << origin.y << ": " << got.x << ","
                      << got.y << " for " << expected.x << "," << expected.y;
    }
  }
  EXPECT_EQ(mismatched, 0) << " of " << placed;
  EXPECT_GT(placed, 5000);
}

}  // namespace
}  // namespace dusk::test
