#include <gtest/gtest.h>

#include <array>

#include "engine/base/Random.h"
#include "engine/render/Uncovered.h"

namespace dusk::test {
namespace {

bool inside(const Edges& box, float x, float y) {
  return x >= box.left && x < box.right && y >= box.bottom && y < box.top;
}

// Whatever the covers, every point of the whole is in one piece exactly or under a cover, never both, and
// every edge of a piece is an edge that was given, so that pieces meet their covers without a seam.
TEST(Uncovered, PiecesFillWhatCoversLeaveExactlyOnceAndKeepTheGivenEdges) {
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Random random(seed);
    const auto coordinate = [&] { return static_cast<float>(random.real(-20, 120)) * 0.37f; };
    const Edges whole{0.125f, 1.3f, 37.7f, 40.1f};
    std::vector<Edges> covers;
    const int count = random.between(1, 12);
    for (int i = 0; i < count; ++i) {
      const std::array<float, 4> edges{coordinate(), coordinate(), coordinate(), coordinate()};
      covers.push_back({std::min(edges[0], edges[1]), std::min(edges[2], edges[3]),
                        std::max(edges[0], edges[1]), std::max(edges[2], edges[3])});
    }
    const std::vector<Edges> pieces = uncovered(whole, covers);

    std::vector<float> given{whole.left, whole.bottom, whole.right, whole.top};
    for (const Edges& cover : covers)
      given.insert(given.end(), {cover.left, cover.bottom, cover.right, cover.top});
    for (const Edges& piece : pieces) {
      EXPECT_FALSE(piece.isEmpty()) << seed;
      for (const float edge : {piece.left, piece.bottom, piece.right, piece.top})
        EXPECT_NE(std::ranges::find(given, edge), given.end()) << seed;
    }
    for (int i = 0; i < 4000; ++i) {
      const auto x = static_cast<float>(random.real(whole.left, whole.right));
      const auto y = static_cast<float>(random.real(whole.bottom, whole.top));
      const bool covered =
          std::ranges::any_of(covers, [&](const Edges& cover) { return inside(cover, x, y); });
      const auto holding =
          std::ranges::count_if(pieces, [&](const Edges& piece) { return inside(piece, x, y); });
      ASSERT_EQ(holding, covered ? 0 : 1) << seed << " at " << x << ", " << y;
    }
  }
}

// Bands of one width above each other make one piece, so a hole costs four pieces and a strip across two.
TEST(Uncovered, BandsOfOneWidthMakeOnePiece) {
  const Edges whole{0, 0, 100, 100};
  struct Case {
    std::vector<Edges> covers;
    std::vector<Edges> pieces;
  };
  const std::vector<Case> cases{
      {{}, {whole}},
      {{{-5, -5, 105, 105}}, {}},
      {{{20, 30, 60, 50}}, {{0, 0, 100, 30}, {0, 30, 20, 50}, {60, 30, 100, 50}, {0, 50, 100, 100}}},
      {{{-10, 40, 110, 60}}, {{0, 0, 100, 40}, {0, 60, 100, 100}}},
      {{{0, 40, 50, 60}, {50, 40, 100, 60}}, {{0, 0, 100, 40}, {0, 60, 100, 100}}},
      {{{10, 0, 30, 50}, {10, 50, 30, 100}}, {{0, 0, 10, 100}, {30, 0, 100, 100}}},
      {{{200, 0, 300, 100}}, {whole}},
  };
  for (const Case& each : cases) EXPECT_EQ(uncovered(whole, each.covers), each.pieces);
}

}  // namespace
}  // namespace dusk::test
