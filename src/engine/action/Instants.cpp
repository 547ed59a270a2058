/*
 * Wraps single effects as actions that act when first advanced, not when started, and pass all
 * their time on.
 */
#include "engine/action/Actions.h"
#include "engine/action/InPlace.h"
#include "engine/scene/Node.h"

namespace dusk::act {
namespace {

template <class Effect>
Action instant(Effect effect) {
  return inPlace::alone(inPlace::Instant(std::move(effect)));
}

}  // namespace

Action call(std::function<void()> callback) { return inPlace::alone(inPlace::call(std::move(callback))); }

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

Action removeSelf() { return inPlace::alone(inPlace::removeSelf()); }

// If a delay of 2 is advanced by 2.5, the callback still runs in that same step, with 0.5 left
// over.
Action after(Seconds duration, std::function<void()> callback) {
  return sequence(delay(duration), call(std::move(callback)));
}

}  // namespace dusk::act
