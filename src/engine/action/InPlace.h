#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/action/Tween.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

// Compounds that hold their parts in place: one heap block for the whole action, and a frame's visit reads
// one record. For motions that a crowd runs by the thousand. They follow the rules of those in Actions.h, so
// a motion built of either kind goes through the same frames.
namespace dusk::act {

// The rules of sequences and spawns, whichever way they hold their parts.
namespace compound {

// Advances the part at work with `advance`, and while time is left over the next ones, started by `startNext`
// once `done` counts them.
template <class Advance, class StartNext>
std::optional<Seconds> inOrder(ActionRun& run, Seconds time, std::size_t& done, std::size_t total,
                               Advance&& advance, StartNext&& startNext) {
  while (done < total) {
    const auto left = advance(time);
    if (!left || run.stopped) return std::nullopt;
    // Once the node is gone no more time passes for it: only the calls that follow at once still run.
    time = run.node.isGone() ? 0 : *left;
    if (++done < total) startNext();
  }
  return time;
}

// Advances one part of a spawn if it is still at work; `least` keeps the least time that an ending part
// leaves over, and `working` counts those still at work.
template <class Advance>
void together(bool& running, std::size_t& working, Seconds& least, const ActionRun& run, Seconds time,
              Advance&& advance) {
  if (!running) return;
  const std::optional<Seconds> left = run.stopped ? std::nullopt : advance();
  least = std::min(least, left.value_or(time));
  if (left) {
    running = false;
    --working;
  }
}

}  // namespace compound

namespace inPlace {

// Its parts together, until the last has ended.
template <class... Parts>
class Spawn {
 public:
  explicit Spawn(Parts... parts) : m_parts(std::move(parts)...) {}

  void start(Node& node) {
    std::apply([&](auto&... part) { (part.start(node), ...); }, m_parts);
    m_running.fill(true);
    m_working = sizeof...(Parts);
  }

  std::optional<Seconds> advance(ActionRun& run, Seconds time) {
    Seconds least = time;
    forEach(*this, [&](auto& part, bool& running) {
      compound::together(running, m_working, least, run, time, [&] { return part.advance(run, time); });
    });
    return m_working == 0 ? std::optional(least) : std::nullopt;
  }

  Seconds untilDue() const {
    Seconds soonest = std::numeric_limits<Seconds>::max();
    forEach(*this, [&](const auto& part, bool running) {
      if (running) soonest = std::min(soonest, part.untilDue());
    });
    return soonest;
  }

  void setEase(Ease ease) {
    std::apply([&](auto&... part) { (part.setEase(ease), ...); }, m_parts);
  }

 private:
  // Calls `visit` with each part and its running flag, in order.
  template <class Self, class Visit>
  static void forEach(Self& self, Visit&& visit) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (visit(std::get<I>(self.m_parts), self.m_running[I]), ...);
    }
    (std::index_sequence_for<Parts...>{});
  }

  std::tuple<Parts...> m_parts;
  std::array<bool, sizeof...(Parts)> m_running{};
  std::size_t m_working = 0;
};

// Does something at once. What it throws is trapped here, so that it does not take the rest of its sequence
// or its timer with it.
template <class Effect>
class Instant {
 public:
  explicit Instant(Effect effect) : m_effect(std::move(effect)) {}

  void start(Node&) {}
  std::optional<Seconds> advance(ActionRun& run, Seconds time) {
    Director::getInstance().trap([&] { m_effect(run.node); });
    return time;
  }
  Seconds untilDue() const { return 0; }
  void setEase(Ease) {}

 private:
  Effect m_effect;
};

// One part, held in place, as an action of its own.
template <class Part>
class Alone final : public ActionStep {
 public:
  explicit Alone(Part part) : m_part(std::move(part)) {}

  void start(Node& node) override { m_part.start(node); }
  std::optional<Seconds> advance(ActionRun& run, Seconds time) override { return m_part.advance(run, time); }
  Seconds untilDue() const override { return m_part.untilDue(); }
  void setEase(Ease ease) override { m_part.setEase(ease); }

 private:
  Part m_part;
};

// Its parts one after another. It catches up: all that is due in a frame happens in that frame.
template <class... Parts>
class Sequence final : public ActionStep {
  static_assert(sizeof...(Parts) > 0);

 public:
  explicit Sequence(Parts... parts) : m_parts(std::move(parts)...) {}

  void start(Node& node) override {
    m_done = 0;
    onCurrent(*this, [&](auto& part) { part.start(node); });
  }

  std::optional<Seconds> advance(ActionRun& run, Seconds time) override {
    const auto advanceCurrent = [&](Seconds left) {
      return onCurrent(*this, [&](auto& part) { return part.advance(run, left); });
    };
    return compound::inOrder(run, time, m_done, kTotal, advanceCurrent,
                             [&] { onCurrent(*this, [&](auto& part) { part.start(run.node); }); });
  }

  Seconds untilDue() const override {
    if (m_done >= kTotal) return 0;
    return onCurrent(*this, [](const auto& part) { return part.untilDue(); });
  }

  void setEase(Ease ease) override {
    std::apply([&](auto&... part) { (part.setEase(ease), ...); }, m_parts);
  }

 private:
  static constexpr std::size_t kTotal = sizeof...(Parts);

  // Calls `visit` with the part at work; only while there is one.
  template <std::size_t I = 0, class Self, class Visit>
  static decltype(auto) onCurrent(Self& self, Visit&& visit) {
    if constexpr (I + 1 == kTotal) {
      return visit(std::get<I>(self.m_parts));
    } else {
      if (self.m_done == I) return visit(std::get<I>(self.m_parts));
      return onCurrent<I + 1>(self, std::forward<Visit>(visit));
    }
  }

  std::tuple<Parts...> m_parts;
  std::size_t m_done = 0;
};

template <class... Parts>
Spawn<Parts...> spawn(Parts... parts) {
  return Spawn<Parts...>(std::move(parts)...);
}

template <class Part>
Action alone(Part part) {
  return Action(std::make_unique<Alone<Part>>(std::move(part)));
}

// Calls that follow it in the same sequence still run.
inline auto removeSelf() {
  return Instant([](Node& node) { node.removeFromParent(); });
}

inline auto call(std::function<void()> callback) {
  return Instant([callback = std::move(callback)](Node&) {
    if (callback) callback();
  });
}

template <class First, class... Rest>
Action sequence(First first, Rest... rest) {
  return Action(std::make_unique<Sequence<First, Rest...>>(std::move(first), std::move(rest)...));
}

}  // namespace inPlace
}  // namespace dusk::act
