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

// Sorts a list by `key` and links it again through `link(item, before, after)`; `head` is its first item.
template <class Item, class Key, class Link>
void order(std::vector<Item*>& items, Item*& head, Key key, Link link) {
  if (items.empty() || std::ranges::is_sorted(items, {}, key)) return;
  std::ranges::sort(items, {}, key);
  for (std::size_t at = 0; at < items.size(); ++at)
    link(*items[at], at > 0 ? items[at - 1] : nullptr, at + 1 < items.size() ? items[at + 1] : nullptr);
  head = items.front();
}

// Gathers the pairs that the broad phase finds, to make their contacts in order.
struct PairGatherer {
  void AddPair(void* a, void* b) {
    auto* proxyA = static_cast<b2FixtureProxy*>(a);
    auto* proxyB = static_cast<b2FixtureProxy*>(b);
    pairs.push_back({proxyA, proxyB});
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
  gatherer.pairs.swap(scratchPairs);
  gatherer.pairs.clear();
  contacts.m_broadPhase.UpdatePairs(&gatherer);
  std::ranges::sort(gatherer.pairs, {}, [](const std::pair<b2FixtureProxy*, b2FixtureProxy*>& pair) {
    return keyOf(*pair.first->fixture, pair.first->childIndex, *pair.second->fixture,
                 pair.second->childIndex);
  });
  for (const auto& [a, b] : gatherer.pairs) contacts.AddPair(a, b);
  scratchPairs.swap(gatherer.pairs);
}

void PhysicsWorld::State::orderContactLists() {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    b2ContactEdge*& head = body->*member(BodyContactList{});
    if (!head || !head->next) continue;
    scratchEdges.clear();
    for (b2ContactEdge* edge = head; edge; edge = edge->next) scratchEdges.push_back(edge);
    order(
        scratchEdges, head, [](const b2ContactEdge* edge) { return keyOf(*edge->contact); },
        [](b2ContactEdge& edge, b2ContactEdge* before, b2ContactEdge* after) {
          edge.prev = before;
          edge.next = after;
        });
  }
  auto& manager = const_cast<b2ContactManager&>(world.GetContactManager());
  scratchContacts.clear();
  for (b2Contact* contact = manager.m_contactList; contact; contact = contact->GetNext())
    scratchContacts.push_back(contact);
  order(
      scratchContacts, manager.m_contactList, [](b2Contact* contact) { return keyOf(*contact); },
      [](b2Contact& contact, b2Contact* before, b2Contact* after) {
        contact.*member(ContactBefore{}) = before;
        contact.*member(ContactAfter{}) = after;
      });
}

}  // namespace dusk
