#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Clock.h"

namespace dusk {

class Node;

// The nodes that are updated in every frame, in the order in which they asked. A crowd of them is walked in
// each frame, so they sit side by side as bare pointers; a node that is cleaned up leaves its place empty.
class FrameUpdates {
 public:
  // Its place, by which the node leaves.
  std::size_t add(Node& node);
  void remove(const Node& node, std::size_t place);

  // Nodes added meanwhile wait for the next frame.
  void advance(Seconds time);

  // Starts fetching what `Node::isActive` reads, for a walk over scattered nodes to ask a few places ahead.
  static void fetchActivity(const Node& node);

 private:
  void closeGaps();

  std::vector<Node*> m_nodes;
  std::size_t m_holes = 0;
};

}  // namespace dusk
