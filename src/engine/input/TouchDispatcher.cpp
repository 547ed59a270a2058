/*
 * Routes each finger's touch to listeners: down asks them one by one and keeps those that claim,
 * and later moves, lifts and cancels go to these claimants alone. The order of asking is built
 * anew for each new touch from the nodes shown in the running scene, so a hidden or paused owner
 * is offered nothing. Handlers may remove listeners or cancel touches while they run, so delivery
 * goes over separate lists of shared entries and checks the owner before calling.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk {
namespace {

using Depths = std::unordered_map<const Node*, int>;

// Numbers nodes from back to front. A node takes its number just before its first child with
// zOrder >= 0, or after all children if there is none; later calls of number change nothing. A
// parent with children at -1 and 0 gives 0 to the first child, 1 to itself and 2 to the second.
// Hidden nodes get no number, nor does anything below them.
void numberShown(Node& node, Depths& depths) {
  if (!node.isVisible()) return;
  const auto number = [&] { depths.emplace(&node, static_cast<int>(depths.size())); };
  for (Node* child : node.children()) {
    if (child->zOrder() >= 0) number();
    numberShown(*child, depths);
  }
  number();
}

}  // namespace

ListenerId TouchDispatcher::add(Node& owner, std::variant<TouchListener, MultiTouchListener> listener) {
  // Sweeping only when the list is about to grow keeps a screen of many widgets linear.
  if (m_entries.size() == m_entries.capacity()) {
    std::erase_if(m_entries, [](const auto& entry) { return !entry->owner; });
  }
  const ListenerId id{++m_lastId};
  m_entries.push_back(std::make_shared<Entry>(id, &owner, std::move(listener)));
  return id;
}

void TouchDispatcher::remove(ListenerId id) {
  for (const auto& entry : m_entries) {
    // The shared entry loses its owner but stays listed, so a delivery under way that holds it
    // skips it too.
    if (entry->id == id) entry->owner.reset();
  }
}

TouchDispatcher::Depths TouchDispatcher::shownDepths() {
  Depths depths;
  if (Node* scene = Director::getInstance().runningScene()) numberShown(*scene, depths);
  return depths;
}

TouchDispatcher::Entries TouchDispatcher::inOfferOrder(Depths& depths) const {
  Entries entries;
  std::ranges::copy_if(m_entries, std::back_inserter(entries), [&](const auto& entry) {
    // A gone owner reads as null, which has no depth, so isPaused is not reached for it.
    return depths.contains(entry->owner.get()) && !entry->owner->isPaused();
  });
  std::ranges::stable_sort(entries, {}, [&](const auto& entry) {
    const int priority = std::visit([](const auto& listener) { return listener.priority; }, entry->listener);
    // Single-touch listeners come first by their variant index, then lower priorities, then
    // greater depths: priority -1, depth 7, depth 2, priority 1. The stable sort leaves equals in
    // the order they were added.
    return std::tuple(entry->listener.index(), priority, priority == 0 ? -depths[entry->owner.get()] : 0);
  });
  return entries;
}

TouchClaim TouchDispatcher::offer(const Entry& entry, const Touch& touch) {
  TouchClaim claim = TouchClaim::Ignore;
  Director::getInstance().trap([&] {
    if (const auto* single = std::get_if<TouchListener>(&entry.listener)) {
      if (single->began) claim = single->began(touch);
      return;
    }
    // Multi-touch listeners have no say: they follow the touch even without a began handler.
    claim = TouchClaim::Claim;
    if (const auto& began = std::get<MultiTouchListener>(entry.listener).began) began({&touch, 1});
  });
  return claim;
}

void TouchDispatcher::tell(const Entries& claimants, const Touch& touch, Phase phase) {
  const auto call = [&]<class Listener>(const Listener& listener) {
    const auto& handler = phase == Phase::Moved   ? listener.moved
                          : phase == Phase::Ended ? listener.ended
                                                  : listener.cancelled;
    if (!handler) return;
    if constexpr (std::same_as<Listener, TouchListener>) {
      handler(touch);
    } else {
      handler({&touch, 1});
    }
  };
  for (const auto& entry : claimants) {
    // Checked for each entry, as the handler before may have destroyed this owner.
    if (entry->owner) Director::getInstance().trap([&] { std::visit(call, entry->listener); });
  }
}

void TouchDispatcher::down(int finger, Vec2 position) {
  // A finger that is still down ends its old touch as cancelled before the new one starts.
  cancel(finger);
  const Touch touch{finger, position, position, position};
  // Recorded before any offer, so that a cancel made by a listener shows up as the finger being
  // gone.
  m_fingers[finger] = {touch, {}};
  Depths depths = shownDepths();
  for (const auto& entry : inOfferOrder(depths)) {
    if (!entry->owner) continue;
    const TouchClaim claim = offer(*entry, touch);
    if (claim == TouchClaim::Ignore) continue;
    // The listener may have cancelled every touch.
    if (!isDown(finger)) return tell({entry}, touch, Phase::Cancelled);
    // Looked up afresh, since the listener may have changed m_fingers.
    m_fingers[finger].claimants.push_back(entry);
    if (claim == TouchClaim::Swallow) return;
  }
}

bool TouchDispatcher::reaches(const Node& node, Vec2 point) const {
  Depths depths = shownDepths();
  return reachesAmong(inOfferOrder(depths), depths, node, point);
}

std::vector<bool> TouchDispatcher::reaches(std::span<const std::pair<const Node*, Vec2>> places) const {
  Depths depths = shownDepths();
  // One order serves all places, which spares a walk of the scene for each.
  const Entries offers = inOfferOrder(depths);
  std::vector<bool> reached;
  reached.reserve(places.size());
  for (const auto& [node, point] : places) reached.push_back(reachesAmong(offers, depths, *node, point));
  return reached;
}

bool TouchDispatcher::reachesAmong(const Entries& offers, const Depths& depths, const Node& node,
                                   Vec2 point) {
  const auto place = depths.find(&node);
  // A node without a number is hidden or outside the running scene.
  if (place == depths.end()) return false;
  for (const auto& entry : offers) {
    // Those of all fingers at once hear only what nobody swallowed, after every other.
    const auto* single = std::get_if<TouchListener>(&entry->listener);
    if (!single) break;
    const Node& owner = *entry->owner;
    // The order lets the search stop here: for a node at depth 4, a listener at 7 is asked, but
    // one at 4 or 2 and all after it are not in front.
    if (single->priority > 0 || (single->priority == 0 && depths.at(&owner) <= place->second)) break;
    // A listener on the node itself, an ancestor or a descendant doesn't count as covering it.
    if (&owner == &node || node.isDescendantOf(owner) || owner.isDescendantOf(node)) continue;
    if (single->covers && single->covers(point)) return false;
  }
  return true;
}

void TouchDispatcher::move(int finger, Vec2 position) {
  if (!isDown(finger)) return;
  Touch& touch = m_fingers[finger].touch;
  touch.previous = std::exchange(touch.position, position);
  // A copy, because a handler may cancel the finger and so erase the original.
  const Finger snapshot = m_fingers[finger];
  for (const auto& entry : snapshot.claimants) {
    // An earlier claimant may have taken the touch away from this one.
    if (isDown(finger) && std::ranges::count(m_fingers[finger].claimants, entry) > 0) {
      tell({entry}, snapshot.touch, Phase::Moved);
    }
  }
}

void TouchDispatcher::finish(int finger, Phase phase) {
  // Taken out before anyone is told, so handlers find the finger up already and cancelling it
  // again does nothing.
  if (const auto lifted = m_fingers.extract(finger))
    tell(lifted.mapped().claimants, lifted.mapped().touch, phase);
}

void TouchDispatcher::up(int finger) { finish(finger, Phase::Ended); }

void TouchDispatcher::cancel(int finger) { finish(finger, Phase::Cancelled); }

void TouchDispatcher::cancelAll() {
  while (!m_fingers.empty()) cancel(m_fingers.begin()->first);
}

void TouchDispatcher::cancelForDescendants(int finger, const Node& keeper) {
  if (!isDown(finger)) return;
  Entries losers;
  // The losers leave the list first and hear of it afterwards, so their handlers see the claimants
  // already settled.
  std::erase_if(m_fingers[finger].claimants, [&](const auto& entry) {
    const bool loses = entry->owner && entry->owner->isDescendantOf(keeper);
    if (loses) losers.push_back(entry);
    return loses;
  });
  // The touch is copied, as a handler may erase the finger while others are still to be told.
  tell(losers, Touch(m_fingers[finger].touch), Phase::Cancelled);
}

}  // namespace dusk
