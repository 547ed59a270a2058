/*
 * Builds node timers from delay, call and repeat actions, which the node itself runs.
 */
#include "core/global/Timers.h"

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace dusk {

void StartNodeTimer(Node& node, std::function<void()> callback, Seconds interval, bool waitFirst) {
  // Also ends an earlier timer of this node, so starting again does not leave two running.
  node.stopAllActions();
  if (waitFirst) {
    schedule(node, std::move(callback), interval);
  } else {
    // The call stands before the delay, so the first one does not wait an interval.
    node.runAction(act::forever(act::sequence(act::call(std::move(callback)), act::delay(interval))));
  }
}

void StopNodeTimer(Node* node) {
  if (node) node->stopAllActions();
}

ActionId performWithDelay(Node* node, std::function<void()> callback, Seconds delay) {
  if (!node || node->isGone()) return ActionId::None;
  return node->runAction(act::after(delay, std::move(callback)));
}

ActionId schedule(Node* node, std::function<void()> callback, Seconds interval) {
  if (!node || node->isGone()) return ActionId::None;
  return node->runAction(act::forever(act::after(interval, std::move(callback))));
}

}  // namespace dusk
