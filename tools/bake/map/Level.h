#pragma once

#include <string>
#include <vector>

#include "bake/pipeline/SourceError.h"

namespace dusk::bake {

inline constexpr int kTile = 32;

// A rectangle of the grid, in tiles, with rows counted from the bottom.
struct Cells {
  int x = 0;
  int y = 0;
  int width = 1;
  int height = 1;

  int right() const { return x + width; }
  int top() const { return y + height; }
  bool overlaps(const Cells& o) const { return x < o.right() && o.x < right() && y < o.top() && o.y < top(); }
};

// A rectangle of equal signs; a hill counts from the feet of its slopes.
struct Piece : Cells {
  char sign = ' ';
};

// The signs of a map's grid that have rules of their own; docs/content.md lists them all.
namespace sign {
inline constexpr char kGround = '#';
inline constexpr char kLowCeiling = 'v';
inline constexpr char kHill = 'h';
inline constexpr char kLift = 'L';
inline constexpr char kStart = 'S';
inline constexpr char kExit = 'E';
inline constexpr char kSpawn = 'M';
inline constexpr char kSupply = 'F';
}  // namespace sign

// A map as its text grid draws it.
struct Level {
  // Throws a SourceError for a sign that means nothing or a shape that cannot be built.
  static Level parse(const std::string& file, const std::string& text);

  // From the bottom up, then from the left.
  std::vector<Piece> piecesOf(std::string_view signs) const;
  // All that can be stood on; the first is the ground.
  std::vector<Piece> floors() const { return piecesOf("#=Bvh"); }
  // The highest place of a lift.
  Piece topOfLift(const Piece& lift) const;
  [[noreturn]] void fail(const Cells& at, const std::string& reason) const;

  std::string file;
  std::string theme;
  int lastLine = 0;
  int width = 0;
  int height = 0;
  std::vector<Piece> pieces;
};

// A hill's sides rise by one tile over this many.
inline constexpr int kSlopeRun = 2;

}  // namespace dusk::bake
