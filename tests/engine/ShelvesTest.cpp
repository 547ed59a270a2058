#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/render/Shelves.h"

namespace dusk::test {
namespace {

struct Placed {
  glm::ivec2 corner;
  PixelSize size;

  bool overlaps(const Placed& other) const {
    return corner.x < other.corner.x + other.size.width && other.corner.x < corner.x + size.width &&
           corner.y < other.corner.y + other.size.height && other.corner.y < corner.y + size.height;
  }
};

// The small images of a crowd of figures, as they come: mostly short pieces, one in eight a tall one. Rows as
// tall as their tallest piece leave a page under two thirds full; these shelves fill more than seven tenths
// of it, and nothing overlaps.
TEST(Shelves, FillAnImageWithPiecesOfManyHeightsWithoutOverlapping) {
  constexpr PixelSize kPage{1024, 512};
  constexpr int kOffered = 120;  // nearly twice what the page holds
  for (const int seed : {1, 2, 3, 4, 5, 6}) {
    Random random(seed);
    Shelves shelves(kPage);
    std::vector<Placed> placed;
    long area = 0;
    for (int i = 0; i < kOffered; ++i) {
      const bool tall = random.upTo(8) == 1;
      const PixelSize size = tall ? PixelSize{random.between(90, 194), random.between(140, 194)}
                                  : PixelSize{random.between(40, 110), random.between(40, 110)};
      const auto corner = shelves.take(size);
      if (!corner) continue;
      const Placed piece{*corner, size};
      EXPECT_TRUE(corner->x >= 0 && corner->y >= 0 && corner->x + size.width <= kPage.width &&
                  corner->y + size.height <= kPage.height);
      for (const Placed& other : placed) ASSERT_FALSE(piece.overlaps(other)) << seed;
      placed.push_back(piece);
      area += static_cast<long>(size.width) * size.height;
    }
    EXPECT_GT(area, kPage.width * kPage.height * 7 / 10) << seed;
  }
}

// Pieces of one height, as a font's characters, fill shelf after shelf, and one too wide or too tall for
// what is left is turned away while smaller ones still find room.
TEST(Shelves, TurnAwayOnlyWhatNoLongerFits) {
  Shelves shelves({100, 50});
  for (int i = 0; i < 8; ++i) EXPECT_EQ(shelves.take({25, 20}), glm::ivec2((i % 4) * 25, (i / 4) * 20));
  EXPECT_EQ(shelves.take({101, 1}), std::nullopt);
  EXPECT_EQ(shelves.take({10, 11}), std::nullopt);
  EXPECT_EQ(shelves.take({10, 10}), glm::ivec2(0, 40));
  EXPECT_EQ(shelves.take({90, 10}), glm::ivec2(10, 40));
  EXPECT_EQ(shelves.take({1, 1}), std::nullopt);
}

}  // namespace
}  // namespace dusk::test
