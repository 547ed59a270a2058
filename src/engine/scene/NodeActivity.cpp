/*
 * Connects a node to the director's services for actions, frame updates, touches and events. The
 * node shares a record of each action it started, and stopping one merely sets flags on that
 * record, so it can be done while the list is being walked. Once cleaned up, a node starts no
 * action and joins no frame updates.
 */
#include <algorithm>

#include "engine/action/ActionRunner.h"
#include "engine/input/EventBus.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameUpdates.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace dusk {

ActionId Node::runAction(Action action) {
  if (m_cleanedUp) return ActionId::None;
  // Ended records leave the list only here, which keeps it from growing with each action run.
  std::erase_if(m_actions, [](const auto& running) { return running->over; });
  auto running = Director::getInstance().actions().start(*this, std::move(action));
  return m_actions.emplace_back(std::move(running))->id;
}

void Node::stopAction(ActionId id) {
  for (const auto& running : m_actions) {
    if (running->id == id) running->over = running->run.stopped = true;
  }
}

void Node::stopAllActions() {
  for (const auto& running : m_actions) running->over = running->run.stopped = true;
}

// Unlike a stop, this lets a sequence that is removing its own node make its last calls.
void Node::endActions() {
  for (const auto& running : m_actions) running->over = true;
}

int Node::runningActionCount() const {
  // Ended records may linger until the next `runAction`, so the size of the list would count too
  // many.
  return static_cast<int>(
      std::ranges::count_if(m_actions, [](const auto& running) { return !running->over; }));
}

void Node::setSubtreePaused(bool paused) {
  // A child's own pause is not remembered: resuming the subtree also resumes a child that was
  // paused by itself before.
  m_paused = paused;
  for (const auto& child : m_children) {
    if (child) child->setSubtreePaused(paused);
  }
}

void Node::enableFrameUpdates() {
  // The node can remember one place only, so a second call must not add another.
  if (m_cleanedUp || std::exchange(m_hasFrameUpdates, true)) return;
  m_framePlace = Director::getInstance().frameUpdates().add(*this);
}

void Node::leaveFrameUpdates() {
  // Cleanup and the destructor both come here; the flag makes the second call do nothing.
  if (std::exchange(m_hasFrameUpdates, false))
    Director::getInstance().frameUpdates().remove(*this, m_framePlace);
}

ListenerId Node::onTouch(TouchListener listener) {
  return Director::getInstance().touches().add(*this, std::move(listener));
}

ListenerId Node::onTouches(MultiTouchListener listener) {
  return Director::getInstance().touches().add(*this, std::move(listener));
}

void Node::removeTouchListener(ListenerId id) { Director::getInstance().touches().remove(id); }

ListenerId Node::swallowTouches() {
  return onTouch(
      {.began = [](const Touch&) { return TouchClaim::Swallow; }, .covers = [](Vec2) { return true; }});
}

void Node::listen(std::string_view eventName, std::function<void(const Event&)> receiver) {
  Director::getInstance().events().listen(*this, eventName, std::move(receiver));
}

}  // namespace dusk
