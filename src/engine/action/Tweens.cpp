#include <algorithm>
#include <cmath>
#include <concepts>
#include <optional>
#include <type_traits>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace dusk::act {
namespace {

// `begin` reads the node's starting values and answers what applies a progress from 0 to 1. What it answers
// is kept in place: the tweens of a crowd are visited every frame, and a function would keep it elsewhere.
template <class Begin>
class Tween final : public ActionStep {
 public:
  Tween(Seconds duration, Begin begin) : m_duration(duration), m_begin(std::move(begin)) {}

  void start(Node& node) override {
    m_elapsed = 0;
    m_apply.emplace(m_begin(node));
  }

  std::optional<Seconds> advance(ActionRun&, Seconds time) override {
    m_elapsed += time;
    const bool ended = untilDue() <= kTimeSlack;
    if (m_apply) apply(*m_apply, ended ? 1 : applyEase(m_ease, static_cast<float>(m_elapsed / m_duration)));
    if (!ended) return std::nullopt;
    return std::clamp(-untilDue(), 0.0, time);
  }

  Seconds untilDue() const override { return m_duration - m_elapsed; }
  void setEase(Ease ease) override { m_ease = ease; }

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

template <class Begin>
Action makeTween(Seconds duration, Begin begin) {
  return Action(std::make_unique<Tween<Begin>>(duration, std::move(begin)));
}

// Keeps what others have moved the node by since the last update, and otherwise ends exactly on its mark.
auto mover(Node& node, Vec2 target) {
  return [&node, from = node.position(), target, last = node.position()](float t) mutable {
    const Vec2 drift = node.position() - last;
    from += drift;
    target += drift;
    last = {std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)};
    node.setPosition(last);
  };
}

auto turner(Node& node, float degrees) {
  return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
}

std::uint8_t mixChannel(int from, int to, float t) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(from, to, t)), 0L, 255L));
}

}  // namespace

Action tween(Seconds duration, std::function<Apply(Node&)> begin) {
  return makeTween(duration,
                   [begin = std::move(begin)](Node& node) { return begin ? begin(node) : Apply(); });
}

Action delay(Seconds duration) {
  return makeTween(duration, [](Node&) { return [](float) {}; });
}

Action moveTo(Seconds duration, Vec2 position) {
  return makeTween(duration, [=](Node& node) { return mover(node, position); });
}

Action moveBy(Seconds duration, Vec2 offset) {
  return makeTween(duration, [=](Node& node) { return mover(node, node.position() + offset); });
}

Action scaleTo(Seconds duration, float scale) { return scaleTo(duration, scale, scale); }

Action scaleTo(Seconds duration, float x, float y) {
  return makeTween(duration, [=](Node& node) {
    return [&node, fromX = node.scaleX(), fromY = node.scaleY(), x, y](float t) {
      node.setScale(std::lerp(fromX, x, t), std::lerp(fromY, y, t));
    };
  });
}

Action fadeTo(Seconds duration, int opacity) {
  return makeTween(duration, [=](Node& node) {
    return
        [&node, from = node.opacity(), opacity](float t) { node.setOpacity(mixChannel(from, opacity, t)); };
  });
}

Action fadeIn(Seconds duration) { return fadeTo(duration, 255); }

Action fadeOut(Seconds duration) { return fadeTo(duration, 0); }

Action rotateTo(Seconds duration, float degrees) {
  return makeTween(
      duration, [=](Node& node) { return turner(node, std::remainder(degrees - node.rotation(), 360.f)); });
}

Action rotateBy(Seconds duration, float degrees) {
  return makeTween(duration, [=](Node& node) { return turner(node, degrees); });
}

Action blink(Seconds duration, int times) {
  return makeTween(duration, [=](Node& node) {
    return [&node, wasVisible = node.isVisible(), times](float t) {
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
