// The order in which the game hears of contacts.
//
// Box2D lists contacts by the shape of its tree of boxes, in which every fixture of the world takes part, so
// its order would change with any body added far away. The contacts that begin and end where the bodies stand
// at the start of a step are gathered and handed out in an order of their own, which only the two fixtures of
// each contact decide:
// - contacts that end come first, then those that begin, so that what lets go is let go before what meets;
// - of those that begin, the pair whose boxes met earliest comes first: a shot that reaches a near and a far
//   target in one step meets the near one first;
// - what is left even is decided by the serials of the two fixtures, the older pair first;
// - the events of one pair stay together and in the order in which they happened, and the first of them
//   places the pair;
// - what no handler hears is not queued at all, which moves none of the rest. A pair heard only as it
//   begins keeps its place too, as a step queues no beginning after an end of the same pair.
// Once the step has moved the bodies, Box2D finds what a quick body sweeps into one time of impact after
// another, and those contacts are handed out at once, in that order of time, as their handlers may stop the
// body before the rest of its sweep.

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "engine/physics/PhysicsState.h"

namespace dusk {
namespace {

b2AABB boxOf(const b2Fixture& fixture, int child) {
  b2AABB box;
  fixture.GetShape()->ComputeAABB(&box, fixture.GetBody()->GetTransform(), child);
  return box;
}

// How long ago, at their present speeds, the box of a began to overlap that of b: the time that it takes to
// draw them apart along their motion. Bodies at rest to each other met just now.
float sinceMet(const b2Contact& contact) {
  const b2Fixture& a = *contact.GetFixtureA();
  const b2Fixture& b = *contact.GetFixtureB();
  const b2AABB boxA = boxOf(a, contact.GetChildIndexA());
  const b2AABB boxB = boxOf(b, contact.GetChildIndexB());
  const b2Vec2 motion = a.GetBody()->GetLinearVelocity() - b.GetBody()->GetLinearVelocity();
  float since = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 2; ++axis) {
    const float speed = motion(axis);
    if (speed > 0) since = std::min(since, (boxA.upperBound(axis) - boxB.lowerBound(axis)) / speed);
    if (speed < 0) since = std::min(since, (boxB.upperBound(axis) - boxA.lowerBound(axis)) / -speed);
  }
  // Also for no motion, and for boxes that only just touch.
  return since > 0 && since < std::numeric_limits<float>::infinity() ? since : 0;
}

bool samePair(const QueuedPair& x, const QueuedPair& y) { return x.older == y.older && x.newer == y.newer; }

}  // namespace

void PhysicsWorld::State::orderQueued(const std::vector<QueuedContact>& events) {
  const int count = static_cast<int>(events.size());
  // The events of each pair side by side, the pairs in the order of their serials and the events of each in
  // the order in which they happened.
  queuedPairs.clear();
  for (int event = 0; event < count; ++event)
    queuedPairs.push_back({events[event].older, events[event].newer, event});
  std::ranges::sort(queuedPairs, {}, [](const QueuedPair& x) { return std::tie(x.older, x.newer, x.event); });
  // The first event of each pair places the pair: those that end already stand in their order, and those
  // that begin go by how long ago they met, then by their serials.
  endingRuns.clear();
  beginningRuns.clear();
  for (int from = 0, to = 0; from < count; from = to) {
    while (to < count && samePair(queuedPairs[to], queuedPairs[from])) ++to;
    const QueuedContact& first = events[queuedPairs[from].event];
    (first.begins ? beginningRuns : endingRuns).push_back({first.sinceMet, from, to});
  }
  std::ranges::sort(beginningRuns, [](const QueuedRun& x, const QueuedRun& y) {
    if (x.sinceMet != y.sinceMet) return x.sinceMet > y.sinceMet;
    return x.from < y.from;
  });
  queuedOrder.clear();
  for (const std::vector<QueuedRun>* runs : {&endingRuns, &beginningRuns})
    for (const QueuedRun& run : *runs)
      for (int at = run.from; at < run.to; ++at) queuedOrder.push_back(queuedPairs[at].event);
}

void PhysicsWorld::setContactHearing(ContactHearing hears) { m_state->hears = std::move(hears); }

bool PhysicsWorld::State::isHeard(b2Contact& contact, bool begins) const {
  return !hears || hears(contact.GetFixtureA()->GetFilterData().categoryBits,
                         contact.GetFixtureB()->GetFilterData().categoryBits, begins);
}

void PhysicsWorld::State::queue(b2Contact& contact, bool begins, Vec2 normal) {
  if (!isHeard(contact, begins)) return;
  if (world.IsLocked() && sweeping) return report(begins ? begin : end, describe(contact, normal));
  QueuedContact& queuedContact = queued.emplace_back();
  queuedContact.contact = describe(contact, normal);
  queuedContact.begins = begins;
  if (begins) queuedContact.sinceMet = sinceMet(contact);
  std::tie(queuedContact.older, queuedContact.newer, std::ignore, std::ignore) = keyOf(contact);
}

void PhysicsWorld::State::handOutQueued() {
  if (isBusy() || queued.empty()) return;
  const std::vector<QueuedContact> events = std::exchange(queued, {});
  // What the handlers doom waits for the last of them.
  ++handlerDepth;
  orderQueued(events);
  for (const int event : queuedOrder) report(events[event].begins ? begin : end, events[event].contact);
  --handlerDepth;
}

void PhysicsWorld::State::handOutContacts() {
  while (!isBusy()) {
    destroyDoomed();
    if (queued.empty()) return;
    handOutQueued();
  }
}

void PhysicsWorld::State::touchBeforeStep(float seconds) {
  findNewContacts();
  const_cast<b2ContactManager&>(world.GetContactManager()).Collide();
  handOutQueued();
  findComingContacts(seconds);
  orderContactLists();
  sweeping = false;
}

}  // namespace dusk
