#pragma once

#include <functional>

#include "engine/action/Action.h"

// A node timer is an action of its node: it runs while the node is in the running scene, and ends with it.
// The forms that take a pointer do nothing for a node that is missing or gone.
namespace dusk {

// Stops every action of the node, then calls every `interval`: first at the next update, or with `waitFirst`
// after one interval.
void StartNodeTimer(Node& node, std::function<void()> callback, Seconds interval, bool waitFirst = false);
// Stops every action of the node.
void StopNodeTimer(Node* node);
inline void StopNodeTimer(Node& node) { StopNodeTimer(&node); }

// These leave the node's other actions alone.
ActionId performWithDelay(Node* node, std::function<void()> callback, Seconds delay);
inline ActionId performWithDelay(Node& node, std::function<void()> callback, Seconds delay) {
  return performWithDelay(&node, std::move(callback), delay);
}
// Waits `interval`, calls, and so on for ever.
ActionId schedule(Node* node, std::function<void()> callback, Seconds interval);
inline ActionId schedule(Node& node, std::function<void()> callback, Seconds interval) {
  return schedule(&node, std::move(callback), interval);
}

}  // namespace dusk
