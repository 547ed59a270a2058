/*
 * Reads a text map into pieces whose cells count from the lower left, and answers queries on them.
 * Parsing stores the rows bottom first, pads them to one width and scans upwards. A whole piece is
 * cut out at its first sign, so its other cells read as blank afterwards. Errors go through one
 * function that turns cells back into source lines and columns.
 */
#include "bake/map/Level.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace dusk::bake {
namespace {

constexpr std::string_view kShapes = "#=BvhL:G";
constexpr std::string_view kPoints = "SEMF12345678";
constexpr std::string_view kThemeKey = "theme ";

// Takes the piece whose lower-left cell is (x, y) out of the grid.
Piece cutOut(std::vector<std::string>& rows, int x, int y) {
  Piece piece{{x, y}, rows[y][x]};
  const bool isShape = kShapes.find(piece.sign) != std::string_view::npos;
  // The added blank gives the search an end when the signs run up to the map's edge.
  if (isShape) piece.width = static_cast<int>((rows[y] + ' ').find_first_not_of(piece.sign, x)) - x;
  for (piece.height = 0; piece.top() < std::ssize(rows) && (isShape || piece.height == 0); ++piece.height) {
    // A hill 10 wide tries rows of 10, 6 and 2 cells, each starting 2 further in, and stops when
    // the width falls below 1.
    const int inset = piece.sign == sign::kHill ? piece.height * kSlopeRun : 0;
    const int width = piece.width - 2 * inset;
    if (width <= 0 || rows[piece.top()].compare(x + inset, width, std::string(width, piece.sign)) != 0) break;
    rows[piece.top()].replace(x + inset, width, width, ' ');
  }
  return piece;
}

}  // namespace

Level Level::parse(const std::string& file, const std::string& text) {
  Level level{.file = file};
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    ++level.lastLine;
    if (!level.theme.empty()) {
      rows.insert(rows.begin(), line);
    } else if (line.starts_with(kThemeKey)) {
      level.theme = line.substr(kThemeKey.size());
    }
  }
  if (rows.empty()) throw SourceError({file}, "a map is a line \"theme NAME\" and then its grid");

  level.width = static_cast<int>(rows.front().size());
  level.height = static_cast<int>(rows.size());
  // Rows are all padded before a piece is cut, because cutting also reads the rows above.
  for (int y = 0; y < level.height; ++y) {
    if (std::ssize(rows[y]) > level.width) level.fail({level.width, y}, "this row is wider than the ground");
    rows[y].resize(level.width, ' ');
  }
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      const char cell = rows[y][x];
      if (cell == ' ' || cell == '.') continue;
      if (kShapes.find(cell) == std::string_view::npos && kPoints.find(cell) == std::string_view::npos) {
        level.fail({x, y}, fmt::format("'{}' means nothing in a map", cell));
      }
      level.pieces.push_back(cutOut(rows, x, y));
    }
  }

  const std::vector<Piece> grounds = level.piecesOf("#");
  // A second '#' piece anywhere fails as well. Tiling relies on this: it takes the first floor as
  // the ground and lets posts run down to it.
  if (grounds.size() != 1 || grounds[0].y != 0 || grounds[0].width != level.width) {
    level.fail(grounds.empty() ? Piece{} : grounds.back(), "the ground is whole rows of '#' at the bottom");
  }
  return level;
}

std::vector<Piece> Level::piecesOf(std::string_view signs) const {
  std::vector<Piece> found;
  std::ranges::copy_if(pieces, std::back_inserter(found),
                       [&](const Piece& piece) { return signs.find(piece.sign) != std::string_view::npos; });
  return found;
}

Piece Level::topOfLift(const Piece& lift) const {
  for (const Piece& top : piecesOf(":")) {
    if (top.x == lift.x && top.width == lift.width && top.y > lift.y) return top;
  }
  fail(lift, "a lift needs as many ':' above it, where it turns back");
}

void Level::fail(const Cells& at, const std::string& reason) const {
  throw SourceError({file, lastLine - at.y}, fmt::format("column {}: {}", at.x + 1, reason));
}

}  // namespace dusk::bake
