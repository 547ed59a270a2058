#pragma once

#include <cstdint>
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

  std::vector<Landed> m_recent;
};

}  // namespace dusk
