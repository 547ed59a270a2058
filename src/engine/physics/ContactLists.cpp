// Box2D's lists of contacts, kept in an order that no other body of the world changes.
//
// Box2D solves the contacts of a body in the order of that body's list, and each contact changes what the
// next one finds, so the order shows in where bodies end up. Box2D puts new contacts at the head of the lists
// in the order in which its tree of boxes finds them, and that tree is shaped by every fixture of the world,
// even one far away that touches nothing. So the lists are put in the order of the fixtures' serials here.

#include <algorithm>
#include <tuple>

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

void PhysicsWorld::State::findNewContacts() {
  auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
  PairGatherer gatherer;
  gatherer.pairs.swap(scratchPairs);
  gatherer.pairs.clear();
  contacts.m_broadPhase.UpdatePairs(&gatherer);
  const auto key = [](const std::pair<b2FixtureProxy*, b2FixtureProxy*>& pair) {
    auto [a, b] = pair;
    if (serialOf(*a->fixture) > serialOf(*b->fixture)) std::swap(a, b);
    return std::tuple(serialOf(*a->fixture), serialOf(*b->fixture), a->childIndex, b->childIndex);
  };
  std::ranges::sort(gatherer.pairs, {}, key);
  for (const auto& [a, b] : gatherer.pairs) contacts.AddPair(a, b);
  scratchPairs.swap(gatherer.pairs);
}

void PhysicsWorld::State::orderContactLists() {
  for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
    b2ContactEdge*& head = body->*member(BodyContactList{});
    if (!head || !head->next) continue;
    scratchEdges.clear();
    for (b2ContactEdge* edge = head; edge; edge = edge->next) scratchEdges.push_back(edge);
    const auto byKey = [](const b2ContactEdge* edge) {
      b2Contact& contact = *edge->contact;
      const auto [older, newer] =
          std::minmax(serialOf(*contact.GetFixtureA()), serialOf(*contact.GetFixtureB()));
      return std::tuple(older, newer, contact.GetChildIndexA(), contact.GetChildIndexB());
    };
    if (std::ranges::is_sorted(scratchEdges, {}, byKey)) continue;
    std::ranges::sort(scratchEdges, {}, byKey);
    for (std::size_t at = 0; at < scratchEdges.size(); ++at) {
      scratchEdges[at]->prev = at > 0 ? scratchEdges[at - 1] : nullptr;
      scratchEdges[at]->next = at + 1 < scratchEdges.size() ? scratchEdges[at + 1] : nullptr;
    }
    head = scratchEdges.front();
  }
  auto& manager = const_cast<b2ContactManager&>(world.GetContactManager());
  scratchContacts.clear();
  for (b2Contact* contact = manager.m_contactList; contact; contact = contact->GetNext())
    scratchContacts.push_back(contact);
  const auto byKey = [](b2Contact* contact) {
    const auto [older, newer] =
        std::minmax(serialOf(*contact->GetFixtureA()), serialOf(*contact->GetFixtureB()));
    return std::tuple(older, newer, contact->GetChildIndexA(), contact->GetChildIndexB());
  };
  if (scratchContacts.empty() || std::ranges::is_sorted(scratchContacts, {}, byKey)) return;
  std::ranges::sort(scratchContacts, {}, byKey);
  for (std::size_t at = 0; at < scratchContacts.size(); ++at) {
    scratchContacts[at]->*member(ContactBefore{}) = at > 0 ? scratchContacts[at - 1] : nullptr;
    scratchContacts[at]->*member(ContactAfter{}) =
        at + 1 < scratchContacts.size() ? scratchContacts[at + 1] : nullptr;
  }
  manager.m_contactList = scratchContacts.front();
}

}  // namespace dusk
