// Box2D's lists of contacts, kept in an order that no other body of the world changes.
//
// Box2D solves the contacts of a body in the order of that body's list, and each contact changes what the
// next one finds, so the order shows in where bodies end up. Box2D puts new contacts at the head of the lists
// in the order in which its tree of boxes finds them, and that tree is shaped by every fixture of the world,
// even one far away that touches nothing. So the lists are put in the order of the fixtures' serials here.

#include <algorithm>
#include <tuple>
#include <vector>

#include "engine/physics/PhysicsState.h"

namespace dusk {
namespace {

// Box2D keeps the head of a body's list of contacts to itself. An explicit instantiation may name a private
// member, and hands it out here through a friend function.
struct BodyContactList {
  using Member = b2ContactEdge* b2Body::*;
  friend Member member(BodyContactList);
};

template <class Tag, typename Tag::Member pointer>
struct Reveal {
  friend typename Tag::Member member(Tag) { return pointer; }
};

template struct Reveal<BodyContactList, &b2Body::m_contactList>;

struct ContactBefore {
  using Member = b2Contact* b2Contact::*;
  friend Member member(ContactBefore);
};

struct ContactAfter {
  using Member = b2Contact* b2Contact::*;
  friend Member member(ContactAfter);
};

template struct Reveal<ContactBefore, &b2Contact::m_prev>;
template struct Reveal<ContactAfter, &b2Contact::m_next>;

// Sorts a list by the keys that come with its items and links it again through `link(item, before, after)`;
// `head` is its first item.
template <class Key, class Item, class Link>
void order(std::vector<std::pair<Key, Item*>>& items, Item*& head, Link link) {
  // By the keys alone: a fixture that has left its body has no serial, and the addresses of equal ones differ
  // from run to run.
  const auto key = [](const std::pair<Key, Item*>& item) -> const Key& { return item.first; };
  if (items.empty() || std::ranges::is_sorted(items, {}, key)) return;
  std::ranges::stable_sort(items, {}, key);
  for (std::size_t at = 0; at < items.size(); ++at) {
    link(*items[at].second, at > 0 ? items[at - 1].second : nullptr,
         at + 1 < items.size() ? items[at + 1].second : nullptr);
  }
  head = items.front().second;
}

// Gathers the pairs that the broad phase finds, to make their contacts in order.
struct PairGatherer {
  void AddPair(void* a, void* b) {
    pairs.push_back({static_cast<b2FixtureProxy*>(a), static_cast<b2FixtureProxy*>(b)});
  }

  std::vector<std::pair<b2FixtureProxy*, b2FixtureProxy*>> pairs;
};

}  // namespace

PhysicsWorld::State::PairKey PhysicsWorld::State::keyOf(b2Fixture& a, int childA, b2Fixture& b, int childB) {
  if (serialOf(a) > serialOf(b)) return keyOf(b, childB, a, childA);
  return {serialOf(a), serialOf(b), childA, childB};
}

PhysicsWorld::State::PairKey PhysicsWorld::State::keyOf(b2Contact& contact) {
  return keyOf(*contact.GetFixtureA(), contact.GetChildIndexA(), *contact.GetFixtureB(),
               contact.GetChildIndexB());
}

void PhysicsWorld::State::findNewContacts() {
  auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
  PairGatherer gatherer;
  contacts.m_broadPhase.UpdatePairs(&gatherer);
  scratchPairs.clear();
  for (const auto& [a, b] : gatherer.pairs)
    scratchPairs.emplace_back(keyOf(*a->fixture, a->childIndex, *b->fixture, b->childIndex), std::pair(a, b));
  std::ranges::stable_sort(scratchPairs, {}, [](const auto& pair) -> const PairKey& { return pair.first; });
  for (const auto& [key, proxies] : scratchPairs) contacts.AddPair(proxies.first, proxies.second);
}

// Only the lists of moving bodies that have gained a contact since the last time, and the world's list, which
// Box2D walks for the earliest time of impact, if anything has gained one. A static body's list goes unused.
void PhysicsWorld::State::orderContactLists() {
  std::ranges::sort(filter.paired);
  const auto [last, end] = std::ranges::unique(filter.paired);
  filter.paired.erase(last, end);
  for (b2Body* body : filter.paired) {
    b2ContactEdge*& head = body->*member(BodyContactList{});
    scratchEdges.clear();
    for (b2ContactEdge* edge = head; edge; edge = edge->next)
      scratchEdges.emplace_back(keyOf(*edge->contact), edge);
    order(scratchEdges, head, [](b2ContactEdge& edge, b2ContactEdge* before, b2ContactEdge* after) {
      edge.prev = before;
      edge.next = after;
    });
  }
  filter.paired.clear();
  if (!std::exchange(filter.anyPaired, false)) return;
  auto& manager = const_cast<b2ContactManager&>(world.GetContactManager());
  scratchContacts.clear();
  for (b2Contact* contact = manager.m_contactList; contact; contact = contact->GetNext())
    scratchContacts.emplace_back(keyOf(*contact), contact);
  order(scratchContacts, manager.m_contactList, [](b2Contact& contact, b2Contact* before, b2Contact* after) {
    contact.*member(ContactBefore{}) = before;
    contact.*member(ContactAfter{}) = after;
  });
}

}  // namespace dusk
