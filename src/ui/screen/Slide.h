#pragma once

#include <optional>

#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

namespace dusk {

class Node;

enum class Side { Left, Right, Top, Bottom };

inline constexpr Seconds kSlideTime = 0.2;

// Moves a node between the place where it stands now and just beyond one side of the screen. Each move stops
// the node's actions, and does nothing once the node is gone.
class Slide {
 public:
  // It leaves by `exit`, which is where it came from unless said otherwise. With a `reach` it leaves by only
  // that share of its own width or height, and stays in sight.
  Slide(Node& node, Side side, std::optional<Side> exit = {}, std::optional<float> reach = {});

  // The node waits beyond the edge for `delay`.
  void in(Seconds duration = kSlideTime, Seconds delay = 0) const;
  void out(Seconds duration = kSlideTime) const;
  void fadeOut(Seconds duration = kSlideTime) const;

 private:
  Vec2 outside(Side side) const;
  Vec2 exit() const;

  Handle<Node> m_node;
  Side m_side;
  Side m_exit;
  std::optional<float> m_reach;
  Vec2 m_home;
};

}  // namespace dusk
