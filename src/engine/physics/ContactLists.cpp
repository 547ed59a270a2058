// Box2D's lists of contacts, kept in an order that no other body of the world changes.
//
// Box2D solves the contacts of a body in the order of that body's list, and each contact changes what the
// next one finds, so the order shows in where bodies end up. Box2D puts new contacts at the head of the lists
// in the order in which its tree of boxes finds them, and that tree is shaped by every fixture of the world,
// even one far away that touches nothing. So the lists are put in the order of the fixtures' serials here.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/physics/BoxInternals.h"
#include "engine/physics/PhysicsState.h"

namespace dusk {
namespace {

// Most bodies gain a few contacts a step, and a stable sort of a few items would first take room on the heap.
constexpr std::ptrdiff_t kShortHead = 16;

// Stable.
template <class Iterator, class Less>
void insertionSort(Iterator first, Iterator last, Less less) {
  for (Iterator next = first; next != last; ++next) {
    auto item = std::move(*next);
    Iterator hole = next;
    for (; hole != first && less(item, *(hole - 1)); --hole) *hole = std::move(*(hole - 1));
    *hole = std::move(item);
  }
}

// Stable, by the keys alone.
template <class Key, class Item>
void sortHead(std::span<std::pair<Key, Item*>> head) {
  const auto less = [](const std::pair<Key, Item*>& x, const std::pair<Key, Item*>& y) {
    return x.first < y.first;
  };
  if (std::ssize(head) <= kShortHead) return insertionSort(head.begin(), head.end(), less);
  std::ranges::stable_sort(head, less);
}

// Sorts a list by the keys that come with its items and links it again through `link(item, before, after)`;
// `head` is its first item. The result is that of a stable sort.
//
// Box2D puts new contacts at the head of a list, and the last sort left the rest in order, so only the head
// is sorted, then merged with the rest. The pairs found before a step are made in the order of their keys,
// which leaves a head that runs backwards.
template <class Key, class Item, class Link>
void order(std::vector<std::pair<Key, Item*>>& items, Item*& head, Link link) {
  // By the keys alone: a fixture that has left its body has no serial, and the addresses of equal ones differ
  // from run to run.
  const auto less = [](const std::pair<Key, Item*>& x, const std::pair<Key, Item*>& y) {
    return x.first < y.first;
  };
  const auto count = static_cast<std::ptrdiff_t>(items.size());
  std::ptrdiff_t rest = count;  // where the ordered rest begins
  while (rest > 1 && !less(items[rest - 1], items[rest - 2])) --rest;
  if (rest <= 1) return;
  --rest;
  // The head, copied behind the list and put in order there. A strictly falling head is merely turned.
  items.reserve(count + rest);
  for (std::ptrdiff_t at = 0; at < rest; ++at) items.push_back(items[at]);
  const auto newHead = items.begin() + count;
  const auto risesOrStays = [&](const auto& x, const auto& y) { return !less(y, x); };
  if (std::adjacent_find(newHead, items.end(), risesOrStays) == items.end()) {
    std::reverse(newHead, items.end());
  } else {
    sortHead(std::span(newHead, items.end()));
  }
  // Merged from the front: what is written never overtakes the rest that is still to be read, and the head
  // goes first among equals, as it came first.
  std::ptrdiff_t written = 0;
  std::ptrdiff_t fromRest = rest;
  std::ptrdiff_t fromHead = count;
  while (fromHead < count + rest) {
    if (fromRest < count && less(items[fromRest], items[fromHead])) {
      items[written++] = items[fromRest++];
    } else {
      items[written++] = items[fromHead++];
    }
  }
  items.resize(count);
  for (std::ptrdiff_t at = 0; at < count; ++at) {
    link(*items[at].second, at > 0 ? items[at - 1].second : nullptr,
         at + 1 < count ? items[at + 1].second : nullptr);
  }
  head = items.front().second;
}

}  // namespace

PhysicsWorld::State::PairKey PhysicsWorld::State::keyOf(b2Fixture& a, int childA, b2Fixture& b, int childB) {
  if (serialOf(a) > serialOf(b)) return keyOf(b, childB, a, childA);
  return {serialOf(a), serialOf(b), childA, childB};
}

PhysicsWorld::State::PairKey PhysicsWorld::State::keyOf(b2Contact& contact) {
  return keyOf(*contact.GetFixtureA(), contact.GetChildIndexA(), *contact.GetFixtureB(),
               contact.GetChildIndexB());
}

namespace {

// The same as the world's.
using PairKey = std::tuple<std::uint64_t, std::uint64_t, int, int>;

// The serials of a pair in one number, for the sorts that every step makes. Serials stay far below 2^32 and
// every fixture that a battle makes has a single child, so packed keys order as the full ones do; a list with
// any other key is sorted by the full keys.
std::optional<std::uint64_t> packedKeyOf(const PairKey& key) {
  constexpr int kHalf = 32;
  const auto [older, newer, childA, childB] = key;
  if (older >> kHalf || newer >> kHalf || childA != 0 || childB != 0) return std::nullopt;
  return older << kHalf | newer;
}

// Orders a list by packed keys where every one of its keys packs, else by the full keys. Both rooms are kept
// from step to step.
template <class Item, class Next, class Key, class Link>
void orderList(std::vector<std::pair<PairKey, Item*>>& items,
               std::vector<std::pair<std::uint64_t, Item*>>& packedItems, Item*& head, Next next, Key keyOf,
               Link link) {
  packedItems.clear();
  Item* item = head;
  for (; item; item = next(*item)) {
    const auto packedKey = packedKeyOf(keyOf(*item));
    if (!packedKey) break;
    packedItems.emplace_back(*packedKey, item);
  }
  if (!item) return order(packedItems, head, link);
  items.clear();
  for (item = head; item; item = next(*item)) items.emplace_back(keyOf(*item), item);
  order(items, head, link);
}

}  // namespace

void PhysicsWorld::State::makeContacts(PairIndex::Pairs& found) {
  scratchPairs.clear();
  for (const auto& [a, b] : found)
    scratchPairs.emplace_back(keyOf(*a->fixture, a->childIndex, *b->fixture, b->childIndex), std::pair(a, b));
  found.clear();
  std::ranges::sort(scratchPairs);
  const auto [last, end] = std::ranges::unique(scratchPairs);
  scratchPairs.erase(last, end);
  auto& contacts = const_cast<b2ContactManager&>(world.GetContactManager());
  // The index finds none that has its contact already.
  for (const auto& [key, proxies] : scratchPairs)
    box2d::addContact(contacts, *proxies.first, *proxies.second);
}

void PhysicsWorld::State::followBoxes() {
  const auto start = std::chrono::steady_clock::now();
  pairs.followAll();
  spending.broadPhase += std::chrono::steady_clock::now() - start;
}

void PhysicsWorld::State::findNewContacts() {
  const auto start = std::chrono::steady_clock::now();
  pairs.findMovedPairs(scratchFound);
  makeContacts(scratchFound);
  spending.broadPhase += std::chrono::steady_clock::now() - start;
}

void PhysicsWorld::State::findComingContacts(float seconds) {
  const auto start = std::chrono::steady_clock::now();
  pairs.findComingPairs(seconds, scratchFound);
  makeContacts(scratchFound);
  spending.broadPhase += std::chrono::steady_clock::now() - start;
}

// Only the lists of moving bodies that have gained a contact since the last time, and the world's list, which
// Box2D walks for the earliest time of impact, if anything has gained one. A static body's list goes unused.
void PhysicsWorld::State::orderContactLists() {
  // A body is listed for each contact that it gains. Its list is ordered once, and on its own, so the order
  // in which the lists are taken does not matter. Bodies are told apart by a mark, but one that its owner
  // has let go, which stays for the rest of the step, has lost its half and is sorted out.
  const auto stateOf = [](b2Body& body) {
    return reinterpret_cast<Body::State*>(body.GetUserData().pointer);
  };
  std::erase_if(filter.paired, [&](b2Body* body) {
    Body::State* state = stateOf(*body);
    return state && std::exchange(state->ordering, true);
  });
  const auto unmarked =
      std::ranges::partition(filter.paired, [&](b2Body* body) { return stateOf(*body) != nullptr; });
  std::ranges::sort(unmarked);
  const auto [last, end] = std::ranges::unique(unmarked);
  filter.paired.erase(last, end);
  for (b2Body* body : filter.paired) {
    if (Body::State* state = stateOf(*body)) state->ordering = false;
    orderList(
        scratchEdges, scratchPackedEdges, box2d::contactListOf(*body),
        [](b2ContactEdge& edge) { return edge.next; },
        [](b2ContactEdge& edge) { return keyOf(*edge.contact); },
        [](b2ContactEdge& edge, b2ContactEdge* before, b2ContactEdge* after) {
          edge.prev = before;
          edge.next = after;
        });
  }
  filter.paired.clear();
  if (!std::exchange(filter.anyPaired, false)) return;
  auto& manager = const_cast<b2ContactManager&>(world.GetContactManager());
  orderList(
      scratchContacts, scratchPackedContacts, manager.m_contactList,
      [](b2Contact& contact) { return contact.GetNext(); }, [](b2Contact& contact) { return keyOf(contact); },
      [](b2Contact& contact, b2Contact* before, b2Contact* after) {
        box2d::previousOf(contact) = before;
        box2d::nextOf(contact) = after;
      });
}

}  // namespace dusk
