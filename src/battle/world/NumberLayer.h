#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/Node.h"

namespace dusk {

// The layer of the battle's floating feedback. Numbers that land on one spot close together in time would
// rise through one another in a column that nobody can read, so each new one is given a place of its own:
// those of one frame stand a line apart, and a stream of hits takes three lanes in turn.
class NumberLayer : public Node {
 public:
  // Where a number meant for `origin` should start.
  Vec2 place(Vec2 origin);

 private:
  struct Landed {
    Vec2 origin;
    std::uint64_t frame;
    int lane;
  };

  // The recent numbers by the square of the layer in which they landed, so that a crowd's numbers are not
  // all looked at for each new one. A square is larger than a spot, so a spot reaches no further than the
  // squares around its own.
  static std::int64_t squareOf(std::int64_t column, std::int64_t row);
  void forget(std::uint64_t frame);

  std::unordered_map<std::int64_t, std::vector<Landed>> m_recent;
  std::uint64_t m_lastForgotten = 0;
};

}  // namespace dusk
