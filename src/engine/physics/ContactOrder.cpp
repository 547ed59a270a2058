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
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "engine/physics/PhysicsState.h"

namespace dusk {

// A fixture keeps its shape, and parked and made again it keeps its serial, so a box is known again by the
// fixture, its serial, its child and its body's place. A fixture that has left its body has no serial.
b2AABB PhysicsWorld::State::BoxMemory::boxOf(const b2Fixture& fixture, int child) {
  const b2Transform& place = fixture.GetBody()->GetTransform();
  const std::uint64_t serial = serialOf(const_cast<b2Fixture&>(fixture));
  const auto slot = (reinterpret_cast<std::uintptr_t>(&fixture) / alignof(b2Fixture) + child) % kSlots;
  Known& known = slots[slot];
  if (serial != 0 && known.fixture == &fixture && known.serial == serial && known.child == child &&
      known.place.p == place.p && known.place.q.s == place.q.s && known.place.q.c == place.q.c)
    return known.box;
  known = {&fixture, serial, child, place, {}};
  fixture.GetShape()->ComputeAABB(&known.box, place, child);
  return known.box;
}

namespace {

// How long ago, at their present speeds, the box of a began to overlap that of b: the time that it takes to
// draw them apart along their motion. Bodies at rest to each other met just now. A crowd's member meets many
// shots in a step, so its box is remembered.
template <class Boxes>
float sinceMet(const b2Contact& contact, Boxes& boxes) {
  const b2Fixture& a = *contact.GetFixtureA();
  const b2Fixture& b = *contact.GetFixtureB();
  const b2AABB boxA = boxes.boxOf(a, contact.GetChildIndexA());
  const b2AABB boxB = boxes.boxOf(b, contact.GetChildIndexB());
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

// An event with what places it in the hand-out: its pair's first event, and the pair. Sorted as values, so
// that comparing two of them reads nothing else.
struct Place {
  // 0 where the pair's first event ends; else above every end, and the lower the longer ago its boxes met.
  std::uint64_t rank = 0;
  std::uint64_t older = 0;
  std::uint64_t newer = 0;
  int event = 0;
};

// Ends before begins; of begins, the pair whose boxes met earliest; then the older pair; within a pair, the
// order in which its events happened.
bool comesBefore(const Place& x, const Place& y) {
  return std::tie(x.rank, x.older, x.newer, x.event) < std::tie(y.rank, y.older, y.newer, y.event);
}

// Of begins, the longer ago the boxes met, the lower: how long ago is never negative, and such floats order
// as their bits do.
std::uint64_t rankOf(const QueuedContact& first) {
  if (!first.begins) return 0;
  constexpr std::uint64_t kBegins = std::uint64_t{1} << 32;
  return kBegins | ~std::bit_cast<std::uint32_t>(first.sinceMet);
}

// Remembers the first event of each pair of a hand-out in an open table, so that the events need not be
// sorted by pair first: nearly every pair has a single event.
class FirstEvents {
 public:
  explicit FirstEvents(std::size_t events) : m_slots(std::bit_ceil(2 * events + 1)) {}

  // The first of the pair's events so far; `event` if it is the first.
  int firstOf(std::uint64_t older, std::uint64_t newer, int event) {
    const std::size_t mask = m_slots.size() - 1;
    for (std::size_t slot = hashOf(older, newer) & mask;; slot = (slot + 1) & mask) {
      Slot& known = m_slots[slot];
      if (known.event < 0) {
        known = {older, newer, event};
        return event;
      }
      if (known.older == older && known.newer == newer) return known.event;
    }
  }

 private:
  struct Slot {
    std::uint64_t older = 0;
    std::uint64_t newer = 0;
    int event = -1;
  };

  static std::size_t hashOf(std::uint64_t older, std::uint64_t newer) {
    constexpr std::uint64_t kSpread = 0x9e3779b97f4a7c15;
    return static_cast<std::size_t>(((older * kSpread) ^ newer) * kSpread >> 16);
  }

  std::vector<Slot> m_slots;
};

// The events in the order in which they are handed out.
std::vector<Place> orderOf(const std::vector<QueuedContact>& events) {
  const int count = static_cast<int>(events.size());
  std::vector<Place> places(count);
  FirstEvents firsts(events.size());
  for (int event = 0; event < count; ++event) {
    const QueuedContact& queued = events[event];
    const int first = firsts.firstOf(queued.older, queued.newer, event);
    places[event] = {rankOf(events[first]), queued.older, queued.newer, event};
  }
  std::ranges::sort(places, comesBefore);
  return places;
}

}  // namespace

void PhysicsWorld::setContactHearing(ContactHearing hears) { m_state->hears = std::move(hears); }

bool PhysicsWorld::State::isHeard(b2Contact& contact, bool begins) const {
  return !hears || hears(contact.GetFixtureA()->GetFilterData().categoryBits,
                         contact.GetFixtureB()->GetFilterData().categoryBits, begins);
}

void PhysicsWorld::State::queue(b2Contact& contact, bool begins, Vec2 normal) {
  if (world.IsLocked() && sweeping) return report(begins ? begin : end, describe(contact, normal));
  QueuedContact& queuedContact = queued.emplace_back();
  queuedContact.contact = describe(contact, normal);
  queuedContact.begins = begins;
  if (begins) queuedContact.sinceMet = sinceMet(contact, boxes);
  std::tie(queuedContact.older, queuedContact.newer, std::ignore, std::ignore) = keyOf(contact);
}

void PhysicsWorld::State::handOutQueued() {
  if (isBusy() || queued.empty()) return;
  std::vector<QueuedContact> events;
  events.swap(queued);
  // What the handlers doom waits for the last of them.
  ++handlerDepth;
  for (const Place& place : orderOf(events)) {
    const QueuedContact& event = events[place.event];
    report(event.begins ? begin : end, event.contact);
  }
  --handlerDepth;
  // The queue keeps its room for the next step, unless a handler has queued more meanwhile.
  events.clear();
  if (queued.empty()) queued.swap(events);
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
