#include "engine/action/ActionRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk {

std::shared_ptr<RunningAction> ActionRunner::start(Node& node, Action action) {
  action->start(node);
  auto running = std::make_shared<RunningAction>(ActionRun{node}, std::move(action), ActionId{++m_lastId});
  m_actions.push_back(running);
  return running;
}

void ActionRunner::advance(Seconds time) {
  const auto isLive = [](const RunningAction& running) {
    return !running.over && running.run.node.isActive();
  };

  // Due times are rounded, so that timers meant to coincide keep the order in which they were started.
  std::vector<std::pair<long, RunningAction*>> snapshot;
  snapshot.reserve(m_actions.size());
  for (const auto& running : m_actions) {
    if (!isLive(*running)) continue;
    const Seconds due = std::clamp(running->action->untilDue(), 0.0, time);
    snapshot.emplace_back(std::lround(due / kTimeSlack), running.get());
  }
  std::stable_sort(snapshot.begin(), snapshot.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  Director& director = Director::getInstance();
  for (const auto& [due, running] : snapshot) {
    if (!isLive(*running)) continue;
    bool goesOn = false;
    director.trap([&, running = running] { goesOn = !running->action->advance(running->run, time); });
    if (!goesOn) running->over = true;
  }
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
