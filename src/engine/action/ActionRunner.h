#pragma once

#include <memory>
#include <vector>

#include "engine/action/Action.h"

namespace dusk {

// An action that a node has started. The node and the runner share it.
struct RunningAction {
  ActionRun run;
  Action action;
  ActionId id;
  bool over = false;  // Ended, stopped, or its node is gone: `run.node` may dangle.
  // What `action->untilDue()` answers. Time passes for an action only while it is advanced, so this is
  // known from its last advance, and the runner need not visit each action's steps twice a frame.
  Seconds untilDue = 0;
};

// Advances the actions of all nodes. Those that fall due within a frame go in the order of their due times,
// and otherwise in the order in which they were started.
class ActionRunner {
 public:
  std::shared_ptr<RunningAction> start(Node& node, Action action);
  void advance(Seconds time);
  // Frees the actions that are over.
  void sweep();

 private:
  std::vector<std::shared_ptr<RunningAction>> m_actions;
  int m_lastId = 0;
  // Room for `advance` to work in, kept from frame to frame: those that fall due within the frame, with their
  // rounded due times, and the others.
  std::vector<std::pair<long, RunningAction*>> m_dueEarly;
  std::vector<RunningAction*> m_dueLate;
};

}  // namespace dusk
