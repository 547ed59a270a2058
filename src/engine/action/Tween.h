#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

// Tweens as parts to be held in place (see InPlace.h).
namespace dusk::act::inPlace {

// A change over `duration`. `begin` reads the node's starting values and answers what applies a progress from
// 0 to 1. What it answers is kept in place: the tweens of a crowd are visited every frame, and a function
// would keep it elsewhere.
template <class Begin>
class Tween {
 public:
  Tween(Seconds duration, Begin begin) : m_duration(duration), m_begin(std::move(begin)) {}

  Tween eased(Ease ease) && {
    m_ease = ease;
    return std::move(*this);
  }

  void start(Node& node) {
    m_elapsed = 0;
    m_apply.emplace(m_begin(node));
  }

  std::optional<Seconds> advance(ActionRun&, Seconds time) {
    m_elapsed += time;
    const bool ended = untilDue() <= kTimeSlack;
    if (m_apply) apply(*m_apply, ended ? 1 : applyEase(m_ease, static_cast<float>(m_elapsed / m_duration)));
    if (!ended) return std::nullopt;
    return std::clamp(-untilDue(), 0.0, time);
  }

  Seconds untilDue() const { return m_duration - m_elapsed; }
  void setEase(Ease ease) { m_ease = ease; }

 private:
  template <class Applier>
  static void apply(Applier& applier, float progress) {
    if constexpr (std::same_as<Applier, Apply>) {
      if (!applier) return;
    }
    applier(progress);
  }

  Seconds m_duration;
  Seconds m_elapsed = 0;
  Ease m_ease = Ease::Linear;
  Begin m_begin;
  std::optional<std::invoke_result_t<Begin&, Node&>> m_apply;
};

// Keeps what others have moved the node by since the last update, and otherwise ends exactly on its mark.
inline auto mover(Node& node, Vec2 target) {
  return [&node, from = node.position(), target, last = node.position()](float t) mutable {
    const Vec2 drift = node.position() - last;
    from += drift;
    target += drift;
    last = {std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)};
    node.setPosition(last);
  };
}

inline std::uint8_t mixChannel(int from, int to, float t) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

inline auto delay(Seconds duration) {
  return Tween(duration, [](Node&) { return [](float) {}; });
}

inline auto moveBy(Seconds duration, Vec2 offset) {
  return Tween(duration, [=](Node& node) { return mover(node, node.position() + offset); });
}

inline auto moveTo(Seconds duration, Vec2 position) {
  return Tween(duration, [=](Node& node) { return mover(node, position); });
}

inline auto scaleTo(Seconds duration, float x, float y) {
  return Tween(duration, [=](Node& node) {
    return [&node, fromX = node.scaleX(), fromY = node.scaleY(), x, y](float t) {
      node.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t));
    };
  });
}

inline auto scaleTo(Seconds duration, float scale) { return scaleTo(duration, scale, scale); }

inline auto fadeTo(Seconds duration, int opacity) {
  return Tween(duration, [=](Node& node) {
    return
        [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
  });
}

inline auto fadeOut(Seconds duration) { return fadeTo(duration, 0); }

}  // namespace dusk::act::inPlace
