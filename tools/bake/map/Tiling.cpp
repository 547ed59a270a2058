/*
 * Turns a level's pieces into layers of tile numbers, stored top row first, where 0 is an empty
 * cell. A painter starts from a grid of zeros and picks tiles by their place within a piece. The
 * layers are returned from back to front, so posts that run down behind a hill are covered by the
 * later floor layer.
 */
#include "bake/map/Tiling.h"

#include <algorithm>

namespace dusk::bake {
namespace {

// Where the drawings lie in a theme's image of tiles. Those four tiles wide are an end, two middles and an
// end.
constexpr Cells kGroundTiles{0, 0, 8, 5};
constexpr Cells kPlatformTiles{8, 0, 4, 1};
constexpr Cells kPostTile{12, 0};
constexpr Cells kRailTile{13, 0};
constexpr Cells kCeilingTiles{8, 1, 4, 2};
constexpr Cells kBlockTiles{12, 1, 4, 3};
constexpr Cells kHillTiles{8, 4, 6, 1};  // two rising, the top, two falling, the inside

constexpr int kMostBetweenPosts = 12;

class Painter {
 public:
  Painter(const Level& level, std::string name)
      : layer{std::move(name), std::vector<int>(static_cast<std::size_t>(level.width) * level.height)},
        m_level(level) {}

  void put(int x, int y, int id) {
    // Level rows count from the bottom: in a level 20 high, y = 0 lands in row 19 of the layer.
    // Columns off the map are dropped, but y must be in range.
    if (x >= 0 && x < m_level.width) layer.tiles[(m_level.height - 1 - y) * m_level.width + x] = id;
  }

  void put(int x, int y, const Cells& drawing, int column = 0, int row = 0) {
    // Pieces taller than the drawing repeat its last row. The 1 is added because 0 means no tile.
    put(x, y, (drawing.y + std::min(row, drawing.height - 1)) * kTileColumns + drawing.x + column + 1);
  }

  // `columnAt` chooses among the drawing's columns by the place within the piece.
  void fill(const Piece& piece, const Cells& drawing, auto columnAt) {
    for (int row = 0; row < piece.height; ++row) {
      for (int i = 0; i < piece.width; ++i)
        put(piece.x + i, piece.top() - 1 - row, drawing, columnAt(i), row);
    }
  }

  void fillWithEnds(const Piece& piece, const Cells& drawing) {
    // A piece 5 wide gets the columns 0, 1, 2, 1, 3, and one a single cell wide gets just 0.
    fill(piece, drawing, [&](int i) { return i == 0 ? 0 : i == piece.width - 1 ? 3 : 2 - i % 2; });
  }

  void hill(const Piece& piece) {
    for (int row = 0; row < piece.height; ++row) {
      const int width = piece.width - 2 * row * kSlopeRun;
      for (int i = 0; i < width; ++i) {
        const int middle = row == piece.height - 1 ? 2 : 5;
        // In a hill 10 wide and 2 high the lower row reads 0 1 5 5 5 5 5 5 3 4 and the top row 0 1
        // 2 2 3 4.
        const int column = i < kSlopeRun ? i : i >= width - kSlopeRun ? 5 - (width - i) : middle;
        put(piece.x + row * kSlopeRun + i, piece.y + row, kHillTiles, column);
      }
    }
  }

  // Downwards from under `top` to the next floor. A slope covers only part of its cells, so hills hide posts.
  void post(int x, int top, const Cells& drawing) {
    // The ground fills row 0 under every column, which ends the search for an x inside the map.
    const std::vector<Piece> floors = m_level.piecesOf("#=Bv");
    for (int y = top - 1; std::ranges::none_of(floors,
                                               [&](const Piece& floor) {
                                                 return floor.overlaps({x, y});
                                               });
         --y) {
      put(x, y, drawing);
    }
  }

  TileLayer layer;

 private:
  const Level& m_level;
};

TileLayer supports(const Level& level) {
  Painter painter(level, "supports");
  for (const Piece& deck : level.piecesOf("=v")) {
    // The outer posts stand one cell in from the ends. A deck 30 wide has length 27 and 3 spans,
    // so its posts are 1, 10, 19 and 28 cells from its left.
    const int length = deck.width - 3;
    const int spans = length / kMostBetweenPosts + 1;
    for (int i = 0; i <= spans; ++i) painter.post(deck.x + 1 + length * i / spans, deck.y, kPostTile);
  }
  for (const Piece& lift : level.piecesOf("L")) {
    // Lifts are not among the floors that stop a post, so the rail runs from the turning place
    // down past the lift.
    painter.post(lift.x + lift.width / 2, level.topOfLift(lift).top(), kRailTile);
  }
  return painter.layer;
}

TileLayer scenery(const Level& level) {
  Painter painter(level, "scenery");
  for (const Piece& thing : level.piecesOf("12345678")) {
    // The sign '3' gives kFirstScenery + 2, moved left by half a picture's width in whole tiles.
    painter.put(thing.x - kSceneryWidth / kTile / 2, thing.y, kFirstScenery + thing.sign - '1');
  }
  return painter.layer;
}

TileLayer floors(const Level& level) {
  Painter painter(level, "floor");
  painter.fill(level.floors().front(), kGroundTiles, [](int i) { return i % kGroundTiles.width; });
  for (const Piece& piece : level.piecesOf("=")) painter.fillWithEnds(piece, kPlatformTiles);
  for (const Piece& piece : level.piecesOf("v")) painter.fillWithEnds(piece, kCeilingTiles);
  for (const Piece& piece : level.piecesOf("B")) painter.fillWithEnds(piece, kBlockTiles);
  for (const Piece& piece : level.piecesOf("h")) painter.hill(piece);
  return painter.layer;
}

}  // namespace

std::vector<TileLayer> layTiles(const Level& level) {
  // Nothing is painted into "person", so that layer stays all zeros.
  return {supports(level), scenery(level), floors(level), Painter(level, "person").layer};
}

}  // namespace dusk::bake
