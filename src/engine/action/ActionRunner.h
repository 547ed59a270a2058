#pragma once

#include <cstdint>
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
};

// Advances the actions of all nodes. Those that fall due within a frame go in the order of their due times,
// and otherwise in the order in which they were started. An action runs in a frame if its node was active
// both when the frame's actions began and when its turn comes.
class ActionRunner {
 public:
  std::shared_ptr<RunningAction> start(Node& node, Action action);
  void advance(Seconds time);
  // Frees the actions that are over.
  void sweep();
  // The frame's pass over the actions under way, or 0. A node notes its activity as it was when the pass
  // began before the activity changes (`Node::wasActiveWhenPassBegan`).
  std::uint64_t passUnderWay() const { return m_depth > 0 ? m_pass : 0; }

 private:
  struct Slot {
    std::shared_ptr<RunningAction> running;
    // What `action->untilDue()` answers. Time passes for an action only while it is advanced, so this is
    // known from its last advance. Kept here rather than in the action, so that finding those due within a
    // frame reads this list alone.
    Seconds untilDue = 0;
    bool dueEarly = false;
  };

  void advanceOne(std::size_t slot, Seconds time);
  // The way a runner that an action runs again goes: it looks at every action and its node first.
  void advanceNested(Seconds time);

  std::vector<Slot> m_slots;
  int m_lastId = 0;
  int m_depth = 0;
  std::uint64_t m_pass = 0;
  // Room for `advance` to work in, kept from frame to frame: the slots that fall due within the frame, with
  // their rounded due times.
  std::vector<std::pair<long, std::size_t>> m_dueEarly;
};

}  // namespace dusk
