/*
 * Builds changes over time as in-place tweens, each wrapped into an action of its own. The outer
 * function runs at the start and reads the node's values; the inner one it returns is then called
 * with the eased progress on each advance.
 */
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/action/InPlace.h"
#include "engine/scene/Node.h"

namespace dusk::act {
namespace {

template <class Begin>
Action makeTween(Seconds duration, Begin begin) {
  return inPlace::alone(inPlace::Tween(duration, std::move(begin)));
}

// Sets the angle from the starting one each time, so turns made by others meanwhile are
// overwritten.
auto turner(Node& node, float degrees) {
  return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

}  // namespace

Action tween(Seconds duration, std::function<Apply(Node&)> begin) {
  // An empty `begin` gives an empty `Apply`, which the tween skips, so the action merely lasts its
  // time.
  return makeTween(duration,
                   [begin = std::move(begin)](Node& node) { return begin ? begin(node) : Apply(); });
}

Action delay(Seconds duration) { return inPlace::alone(inPlace::delay(duration)); }

Action moveTo(Seconds duration, Vec2 position) { return inPlace::alone(inPlace::moveTo(duration, position)); }

Action moveBy(Seconds duration, Vec2 offset) { return inPlace::alone(inPlace::moveBy(duration, offset)); }

Action scaleTo(Seconds duration, float scale) { return scaleTo(duration, scale, scale); }

Action scaleTo(Seconds duration, float x, float y) {
  return inPlace::alone(inPlace::scaleTo(duration, x, y));
}

Action fadeTo(Seconds duration, int opacity) { return inPlace::alone(inPlace::fadeTo(duration, opacity)); }

Action fadeIn(Seconds duration) { return fadeTo(duration, 255); }

Action fadeOut(Seconds duration) { return fadeTo(duration, 0); }

Action rotateTo(Seconds duration, float degrees) {
  // The remainder lies between -180 and 180: going from 350 to 10, the difference of -340 becomes
  // a turn of 20.
  return makeTween(
      duration, [=](Node& node) { return turner(node, std::remainder(degrees - node.rotation(), 360.f)); });
}

Action rotateBy(Seconds duration, float degrees) {
  return makeTween(duration, [=](Node& node) { return turner(node, degrees); });
}

Action blink(Seconds duration, int times) {
  return makeTween(duration, [=](Node& node) {
    return [&node, wasVisible = node.isVisible(), times](float t) {
      // With `times` at 2 and no easing, the node is hidden up to progress 0.25, shown up to 0.5,
      // then the same again; the end restores the visibility found at the start.
      node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) >= 0.5f);
    };
  });
}

Action orbit(Seconds duration, float fromDegrees, float byDegrees) {
  return makeTween(duration, [=](Node& node) {
    return [=, &node](float t) { node.setOrbitAngle(fromDegrees + byDegrees * t); };
  });
}

}  // namespace dusk::act
