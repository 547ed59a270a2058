#pragma once

#include <functional>
#include <span>

#include "engine/base/Geometry.h"

namespace dusk {

// One finger on the screen. Positions are in the scene's coordinates.
struct Touch {
  int finger = 0;
  Vec2 position{0, 0};
  Vec2 previous{0, 0};
  Vec2 start{0, 0};

  Vec2 delta() const { return position - previous; }
};

// A listener's answer to a new touch.
enum class TouchClaim {
  Ignore,   // hear no more of it
  Claim,    // follow it to its end, and let it pass on
  Swallow,  // follow it to its end, and keep it from those behind
};

// Takes touches one at a time, anywhere on the screen; test `Node::hitTest` to take only one's own.
struct TouchListener {
  std::function<TouchClaim(const Touch&)> began;
  std::function<void(const Touch&)> moved;
  std::function<void(const Touch&)> ended;
  std::function<void(const Touch&)> cancelled;
  // Whether `began` would swallow a new touch at a point, asked without touching: where the listener covers
  // the listeners behind it. Set it wherever `began` can swallow.
  std::function<bool(Vec2)> covers;
  // 0 is the owner's place in the scene, topmost first. Negative comes before the scene, positive after it.
  int priority = 0;
};

// Takes, after all the others, the touches that nobody swallowed.
struct MultiTouchListener {
  using Handler = std::function<void(std::span<const Touch>)>;

  Handler began;
  Handler moved;
  Handler ended;
  Handler cancelled;
  int priority = 0;
};

enum class ListenerId { None };

}  // namespace dusk
