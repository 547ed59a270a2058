#include "engine/physics/BoxInternals.h"

namespace dusk::box2d {
namespace {

// An explicit instantiation may name a private member, and hands it out through a friend function:
// `member(Tag{})` is the pointer to the member that the tag stands for.
template <class Tag, typename Tag::Member pointer>
struct Reveal {
  friend typename Tag::Member member(Tag) { return pointer; }
};

template <class Owner, class Type>
struct Tag {
  using Member = Type Owner::*;
};

#define DUSK_REVEAL(name, owner, type, field) \
  struct name : Tag<owner, type> {            \
    friend Member member(name);               \
  };                                          \
  template struct Reveal<name, &owner::field>

DUSK_REVEAL(BodyContactList, b2Body, b2ContactEdge*, m_contactList);
DUSK_REVEAL(ContactBefore, b2Contact, b2Contact*, m_prev);
DUSK_REVEAL(ContactAfter, b2Contact, b2Contact*, m_next);
DUSK_REVEAL(FixtureProxies, b2Fixture, b2FixtureProxy*, m_proxies);
DUSK_REVEAL(FixtureProxyCount, b2Fixture, int32, m_proxyCount);
DUSK_REVEAL(BroadPhaseTree, b2BroadPhase, b2DynamicTree, m_tree);
DUSK_REVEAL(MoveBuffer, b2BroadPhase, int32*, m_moveBuffer);
DUSK_REVEAL(MoveCount, b2BroadPhase, int32, m_moveCount);
DUSK_REVEAL(ContactEdgeA, b2Contact, b2ContactEdge, m_nodeA);
DUSK_REVEAL(ContactEdgeB, b2Contact, b2ContactEdge, m_nodeB);
// Whether two bodies may touch: not where neither moves, nor across a joint that keeps them apart.
DUSK_REVEAL(BodiesCollide, b2Body, bool(const b2Body*) const, ShouldCollide);

#undef DUSK_REVEAL

// Box2D's factory of contacts, which picks the class for the two shapes, is open to its subclasses.
struct ContactFactory : b2Contact {
  static b2Contact* make(b2FixtureProxy& a, b2FixtureProxy& b, b2BlockAllocator* allocator) {
    return Create(a.fixture, a.childIndex, b.fixture, b.childIndex, allocator);
  }
};

// Puts the edge at the head of the body's list.
void link(b2ContactEdge& edge, b2Contact& contact, b2Body& body, b2Body& other) {
  b2ContactEdge*& head = contactListOf(body);
  edge.contact = &contact;
  edge.other = &other;
  edge.prev = nullptr;
  edge.next = head;
  if (head) head->prev = &edge;
  head = &edge;
}

}  // namespace

b2ContactEdge*& contactListOf(b2Body& body) { return body.*member(BodyContactList{}); }

b2Contact*& previousOf(b2Contact& contact) { return contact.*member(ContactBefore{}); }

b2Contact*& nextOf(b2Contact& contact) { return contact.*member(ContactAfter{}); }

std::span<b2FixtureProxy> proxiesOf(b2Fixture& fixture) {
  return {fixture.*member(FixtureProxies{}), static_cast<std::size_t>(fixture.*member(FixtureProxyCount{}))};
}

int32& proxyCountOf(b2Fixture& fixture) { return fixture.*member(FixtureProxyCount{}); }

b2DynamicTree& treeOf(b2BroadPhase& broadPhase) { return broadPhase.*member(BroadPhaseTree{}); }

std::span<int32> movedOf(b2BroadPhase& broadPhase) {
  return {broadPhase.*member(MoveBuffer{}), static_cast<std::size_t>(broadPhase.*member(MoveCount{}))};
}

void clearMoved(b2BroadPhase& broadPhase) {
  b2DynamicTree& tree = treeOf(broadPhase);
  for (int32 proxy : movedOf(broadPhase)) {
    if (proxy != b2BroadPhase::e_nullProxy) tree.ClearMoved(proxy);
  }
  broadPhase.*member(MoveCount{}) = 0;
}

void addContact(b2ContactManager& contacts, b2FixtureProxy& a, b2FixtureProxy& b) {
  b2Body& bodyA = *a.fixture->GetBody();
  b2Body& bodyB = *b.fixture->GetBody();
  if (&bodyA == &bodyB || !(bodyB.*member(BodiesCollide{}))(&bodyA)) return;
  if (contacts.m_contactFilter && !contacts.m_contactFilter->ShouldCollide(a.fixture, b.fixture)) return;
  b2Contact* contact = ContactFactory::make(a, b, contacts.m_allocator);
  if (!contact) return;
  // The factory may have swapped the two.
  b2Body& first = *contact->GetFixtureA()->GetBody();
  b2Body& second = *contact->GetFixtureB()->GetBody();
  previousOf(*contact) = nullptr;
  nextOf(*contact) = contacts.m_contactList;
  if (contacts.m_contactList) previousOf(*contacts.m_contactList) = contact;
  contacts.m_contactList = contact;
  link((*contact).*member(ContactEdgeA{}), *contact, first, second);
  link((*contact).*member(ContactEdgeB{}), *contact, second, first);
  ++contacts.m_contactCount;
}

}  // namespace dusk::box2d
