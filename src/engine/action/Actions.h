#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

// The actions. Each reads its starting values when it starts, not when it is made.
namespace dusk::act {

// Moves add to whatever else moves the node meanwhile.
Action moveTo(Seconds duration, Vec2 position);
Action moveBy(Seconds duration, Vec2 offset);
Action scaleTo(Seconds duration, float scale);
Action scaleTo(Seconds duration, float x, float y);
Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
// Clockwise degrees; `rotateTo` takes the shorter way round.
Action rotateTo(Seconds duration, float degrees);
Action rotateBy(Seconds duration, float degrees);
// Hides and shows the node, and leaves it as it was.
Action blink(Seconds duration, int times);
// Turns the node about its upright axis, as a card is turned.
Action orbit(Seconds duration, float fromDegrees, float byDegrees);

// Any other change over time: `begin` runs at the start and returns what applies a progress from 0 to 1.
using Apply = std::function<void(float progress)>;
Action tween(Seconds duration, std::function<Apply(Node&)> begin);

Action delay(Seconds duration);
Action call(std::function<void()> callback);
Action show();
Action hide();
// Calls that follow it in the same sequence still run.
Action removeSelf();

// One after another. It catches up: all that is due in a frame happens in that frame.
Action sequence(std::vector<Action> actions);
// All together, until the last has ended.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
// Goes round at most once a frame, and carries the time left over into the next round.
Action forever(Action action);

template <std::same_as<Action>... Rest>
std::vector<Action> listOf(Rest... actions) {
  std::vector<Action> list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <std::same_as<Action>... Rest>
Action sequence(Action first, Rest... rest) {
  return sequence(listOf(std::move(first), std::move(rest)...));
}

template <std::same_as<Action>... Rest>
Action spawn(Action first, Rest... rest) {
  return spawn(listOf(std::move(first), std::move(rest)...));
}

// A delay and then a call.
Action after(Seconds duration, std::function<void()> callback);

}  // namespace dusk::act
