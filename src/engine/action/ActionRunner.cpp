#include "engine/action/ActionRunner.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk {
namespace {

bool isLive(const RunningAction& running) { return !running.over && running.run.node.isActive(); }

// Due times are rounded, so that timers meant to coincide keep the order in which they were started.
long roundedDue(Seconds untilDue, Seconds time) {
  return std::lround(std::clamp(untilDue, 0.0, time) / kTimeSlack);
}

struct Depth {
  explicit Depth(int& depth) : m_depth(++depth) {}
  ~Depth() { --m_depth; }
  int& m_depth;
};

}  // namespace

std::shared_ptr<RunningAction> ActionRunner::start(Node& node, Action action) {
  action->start(node);
  auto running = std::make_shared<RunningAction>(ActionRun{node}, std::move(action), ActionId{++m_lastId});
  m_slots.push_back({running, running->action->untilDue()});
  return running;
}

void ActionRunner::advanceOne(std::size_t slot, Seconds time) {
  RunningAction& running = *m_slots[slot].running;
  bool goesOn = false;
  Director::getInstance().trap([&] { goesOn = !running.action->advance(running.run, time); });
  if (!goesOn) running.over = true;
  // The action may have started others, and the list moved.
  m_slots[slot].untilDue = running.action->untilDue();
}

// Most actions are not due before the frame's end, and keep the order in which they were started: only the
// others are sorted. Until an action's turn, only this list is read; the action and its node are looked at
// once, when its turn comes, and the node knows whether it was active when the pass began.
void ActionRunner::advance(Seconds time) {
  if (m_depth > 0) return advanceNested(time);
  const Depth depth(m_depth);
  const std::uint64_t pass = ++m_pass;

  auto& early = m_dueEarly;
  early.clear();
  const long frameEnd = std::lround(time / kTimeSlack);
  const std::size_t count = m_slots.size();
  for (std::size_t slot = 0; slot < count; ++slot) {
    Slot& each = m_slots[slot];
    const long due = roundedDue(each.untilDue, time);
    each.dueEarly = due < frameEnd && isLive(*each.running);
    if (each.dueEarly) early.emplace_back(due, slot);
  }
  std::ranges::stable_sort(early, {}, &std::pair<long, std::size_t>::first);

  for (std::size_t at = 0; at < early.size(); ++at) {
    const std::size_t slot = early[at].second;
    if (isLive(*m_slots[slot].running)) advanceOne(slot, time);
  }
  for (std::size_t slot = 0; slot < count; ++slot) {
    if (m_slots[slot].dueEarly) continue;
    const RunningAction& running = *m_slots[slot].running;
    if (isLive(running) && running.run.node.wasActiveWhenPassBegan(pass)) advanceOne(slot, time);
  }
}

void ActionRunner::advanceNested(Seconds time) {
  const Depth depth(m_depth);
  std::vector<std::pair<long, std::size_t>> early;
  std::vector<std::size_t> late;
  const long frameEnd = std::lround(time / kTimeSlack);
  for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
    if (!isLive(*m_slots[slot].running)) continue;
    const long due = roundedDue(m_slots[slot].untilDue, time);
    if (due < frameEnd) {
      early.emplace_back(due, slot);
    } else {
      late.push_back(slot);
    }
  }
  std::ranges::stable_sort(early, {}, &std::pair<long, std::size_t>::first);
  for (const auto& [due, slot] : early) {
    if (isLive(*m_slots[slot].running)) advanceOne(slot, time);
  }
  for (const std::size_t slot : late) {
    if (isLive(*m_slots[slot].running)) advanceOne(slot, time);
  }
}

void ActionRunner::sweep() {
  // Freed only once the list is whole again: a callback may own a node, whose cleanup may start actions.
  std::vector<std::shared_ptr<RunningAction>> over;
  std::erase_if(m_slots, [&](Slot& slot) {
    if (slot.running->over) over.push_back(std::move(slot.running));
    return !slot.running;
  });
}

}  // namespace dusk
