/*
 * Makes its actions with `tween`, which is given a function that casts the node to the kind needed
 * and returns another that sets its percentage or frame for each t.
 */
#include "engine/render/RenderActions.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/Sprite.h"

namespace dusk::act {
namespace {

Action progress(Seconds duration, std::optional<float> from, float to) {
  return tween(duration, [=](Node& node) -> Apply {
    auto& ring = dynamic_cast<RadialProgress&>(node);
    // Without `from`, the start is the percentage that the ring has when this runs, not when the
    // action is made.
    return [&ring, start = from.value_or(ring.percentage()), to](float t) {
      ring.setPercentage(std::lerp(start, to, t));
    };
  });
}

}  // namespace

Action animate(std::vector<FrameRef> frames, Seconds perFrame) {
  const auto count = static_cast<float>(frames.size());
  // Without frames the upper bound of the clamp below would be -1, under its lower one.
  if (frames.empty()) return delay(0);
  auto shared = std::make_shared<const std::vector<FrameRef>>(std::move(frames));
  return tween(perFrame * count, [shared, count](Node& node) -> Apply {
    return [&sprite = dynamic_cast<Sprite&>(node), shared, count](float t) {
      // With 4 frames, t = 0.5 gives index 2, and t = 1 gives 4, which the clamp holds to 3.
      const FrameRef& frame = (*shared)[static_cast<std::size_t>(std::clamp(t * count, 0.f, count - 1))];
      if (frame != sprite.frame()) sprite.setFrame(frame);
    };
  });
}

Action progressTo(Seconds duration, float percentage) { return progress(duration, std::nullopt, percentage); }

Action progressFromTo(Seconds duration, float from, float to) { return progress(duration, from, to); }

}  // namespace dusk::act
