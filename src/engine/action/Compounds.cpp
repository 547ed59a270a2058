/*
 * Runs several actions as one: in turn, side by side, or round and round. A compound starts its
 * parts and passes each frame's time down through `advance`; a part that has ended answers with
 * the time it did not use, and one still at work answers nothing. That leftover lets the next part
 * begin within the same frame.
 */
#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/action/InPlace.h"
#include "engine/scene/Node.h"

namespace dusk::act {
namespace {

// Its actions one after another, `rounds` times over. The one at work is kept at hand, since a crowd's
// sequences are visited every frame.
class Sequence final : public ActionStep {
 public:
  Sequence(std::vector<Action> actions, int rounds)
      : m_actions(std::move(actions)),
        m_total(m_actions.size() * static_cast<std::size_t>(std::max(rounds, 0))),
        m_current(m_total > 0 ? m_actions.front().operator->() : nullptr) {}

  void start(Node& node) override {
    m_done = 0;
    if (m_total > 0) startCurrent(node);
  }

  std::optional<Seconds> advance(ActionRun& run, Seconds time) override {
    return compound::inOrder(
        run, time, m_done, m_total, [&](Seconds left) { return m_current->advance(run, left); },
        [&] { startCurrent(run.node); });
  }

  Seconds untilDue() const override { return m_done < m_total ? m_current->untilDue() : 0; }

  void setEase(Ease ease) override {
    for (const Action& action : m_actions) action->setEase(ease);
  }

 private:
  void startCurrent(Node& node) {
    // The remainder wraps the count back to the first action: `repeat(a, 3)` has one action and a
    // total of 3, so the counts 0, 1 and 2 all pick index 0.
    m_current = m_actions[m_done % m_actions.size()].operator->();
    m_current->start(node);
  }

  // Declared ahead of `m_total` and `m_current`, whose initialisers read it once the parameter has
  // been moved from.
  std::vector<Action> m_actions;
  std::size_t m_total;
  std::size_t m_done = 0;
  ActionStep* m_current;
};

// Its actions together. Each keeps beside it whether it is still at work, so that a frame's visit reads one
// list.
class Spawn final : public ActionStep {
 public:
  explicit Spawn(std::vector<Action> actions) {
    m_parts.reserve(actions.size());
    for (Action& action : actions) m_parts.push_back({std::move(action)});
  }

  void start(Node& node) override {
    for (Part& part : m_parts) {
      part.action->start(node);
      part.running = true;
    }
    m_running = m_parts.size();
  }

  std::optional<Seconds> advance(ActionRun& run, Seconds time) override {
    // A spawn ends with its slowest part, so the smallest leftover is passed on. With a step of
    // 0.5, parts that end and leave 0.4 and 0.2 make the answer 0.2; a spawn without parts gives
    // back the whole 0.5.
    Seconds least = time;
    for (Part& part : m_parts) {
      compound::together(part.running, m_running, least, run, time,
                         [&] { return part.action->advance(run, time); });
    }
    return m_running == 0 ? std::optional(least) : std::nullopt;
  }

  Seconds untilDue() const override {
    Seconds soonest = std::numeric_limits<Seconds>::max();
    for (const Part& part : m_parts) {
      if (part.running) soonest = std::min(soonest, part.action->untilDue());
    }
    return soonest;
  }

  void setEase(Ease ease) override {
    for (const Part& part : m_parts) part.action->setEase(ease);
  }

 private:
  struct Part {
    Action action;
    bool running = false;
  };

  std::vector<Part> m_parts;
  std::size_t m_running = 0;
};

class Forever final : public ActionStep {
 public:
  explicit Forever(Action action) : m_action(std::move(action)) {}

  void start(Node& node) override {
    m_carried = 0;
    m_action->start(node);
  }

  std::optional<Seconds> advance(ActionRun& run, Seconds time) override {
    // What the last round left is added once and cleared: 0.006 carried into a step of 0.016
    // advances the action by 0.022.
    const auto left = m_action->advance(run, time + std::exchange(m_carried, 0));
    if (left && !run.stopped) {
      // A round shorter than a frame must not build up a debt.
      m_carried = std::min(*left, time);
      m_action->start(run.node);
    }
    // It never reports an end, so a sequence does not get beyond it.
    return std::nullopt;
  }

  // The carried time counts in the next advance, so the action is due that much sooner.
  Seconds untilDue() const override { return m_action->untilDue() - m_carried; }
  void setEase(Ease ease) override { m_action->setEase(ease); }

 private:
  Action m_action;
  Seconds m_carried = 0;
};

}  // namespace

Action sequence(std::vector<Action> actions) {
  return Action(std::make_unique<Sequence>(std::move(actions), 1));
}

Action spawn(std::vector<Action> actions) { return Action(std::make_unique<Spawn>(std::move(actions))); }

Action repeat(Action action, int times) {
  return Action(std::make_unique<Sequence>(listOf(std::move(action)), times));
}

Action forever(Action action) { return Action(std::make_unique<Forever>(std::move(action))); }

}  // namespace dusk::act
