#include "engine/action/ActionRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/FrameUpdates.h"
#include "engine/scene/Node.h"

namespace dusk {

namespace {

// The running actions lie scattered over the heap, each with its node and its steps elsewhere again, and a
// crowd of them is walked twice a frame. Each walk fetches what it will read a few entries ahead: the running
// action itself first, then what it points to, which can only be read once it has come.
constexpr std::size_t kRunningAhead = 12;
constexpr std::size_t kNodesAhead = 6;
constexpr std::size_t kStepsAhead = 6;

}  // namespace

std::shared_ptr<RunningAction> ActionRunner::start(Node& node, Action action) {
  action->start(node);
  auto running = std::make_shared<RunningAction>(ActionRun{node}, std::move(action), ActionId{++m_lastId});
  running->untilDue = running->action->untilDue();
  m_actions.push_back(running);
  return running;
}

void ActionRunner::advance(Seconds time) {
  const auto isLive = [](const RunningAction& running) {
    return !running.over && running.run.node.isActive();
  };

  // Due times are rounded, so that timers meant to coincide keep the order in which they were started. Those
  // that are not due before the frame's end keep that order too, and are most of them: only the others are
  // sorted. An action that runs the runner again finds these lists taken and makes its own.
  auto early = std::exchange(m_dueEarly, {});
  auto late = std::exchange(m_dueLate, {});
  early.clear();
  late.clear();
  const long frameEnd = std::lround(time / kTimeSlack);
  for (std::size_t i = 0, count = m_actions.size(); i < count; ++i) {
    if (i + kRunningAhead < count) __builtin_prefetch(m_actions[i + kRunningAhead].get());
    if (i + kNodesAhead < count) {
      // The node of one that is over may be gone.
      const RunningAction& next = *m_actions[i + kNodesAhead];
      if (!next.over) FrameUpdates::fetchActivity(next.run.node);
    }
    RunningAction* running = m_actions[i].get();
    if (!isLive(*running)) continue;
    const long due = std::lround(std::clamp(running->untilDue, 0.0, time) / kTimeSlack);
    if (due < frameEnd) {
      early.emplace_back(due, running);
    } else {
      late.push_back(running);
    }
  }
  std::ranges::stable_sort(early, {}, &std::pair<long, RunningAction*>::first);

  Director& director = Director::getInstance();
  const auto advanceOne = [&](RunningAction* running) {
    if (!isLive(*running)) return;
    bool goesOn = false;
    director.trap([&] { goesOn = !running->action->advance(running->run, time); });
    if (!goesOn) running->over = true;
    running->untilDue = running->action->untilDue();
  };
  for (std::size_t i = 0, count = early.size(); i < count; ++i) {
    if (i + kStepsAhead < count) __builtin_prefetch(early[i + kStepsAhead].second->action.operator->());
    advanceOne(early[i].second);
  }
  for (std::size_t i = 0, count = late.size(); i < count; ++i) {
    if (i + kStepsAhead < count) __builtin_prefetch(late[i + kStepsAhead]->action.operator->());
    advanceOne(late[i]);
  }
  m_dueEarly = std::move(early);
  m_dueLate = std::move(late);
}

void ActionRunner::sweep() {
  // Freed only once the list is whole again: a callback may own a node, whose cleanup may start actions.
  std::vector<std::shared_ptr<RunningAction>> over;
  std::erase_if(m_actions, [&](const auto& running) {
    if (running->over) over.push_back(running);
    return running->over;
  });
}

}  // namespace dusk
