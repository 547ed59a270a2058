#pragma once

#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/input/Touch.h"

namespace dusk {

class Node;

// Carries the host's fingers to the listeners. A new touch is offered only to listeners whose owner is in the
// running scene, shown and not paused; whoever claimed it hears of it to its end, unless its owner is gone.
class TouchDispatcher {
 public:
  ListenerId add(Node& owner, std::variant<TouchListener, MultiTouchListener> listener);
  void remove(ListenerId id);

  void down(int finger, Vec2 position);
  void move(int finger, Vec2 position);
  void up(int finger);
  void cancel(int finger);
  void cancelAll();

  // Cancels a touch for the listeners under `keeper`, as a list does when a press on a cell becomes a drag.
  void cancelForDescendants(int finger, const Node& keeper);
  bool isDown(int finger) const { return m_fingers.contains(finger); }

  // Whether a new touch at `point` would come as far as `node`'s own place in the order of offers, rather
  // than be swallowed before it by a listener that covers the point: what a finger there can reach of the
  // node. A listener of the node, of one that holds it or of one inside it takes the touch for it.
  bool reaches(const Node& node, Vec2 point) const;
  // The same for many nodes, each at its own point, with the order of offers worked out once.
  std::vector<bool> reaches(std::span<const std::pair<const Node*, Vec2>> places) const;

 private:
  enum class Phase { Moved, Ended, Cancelled };

  struct Entry {
    ListenerId id;
    Handle<Node> owner;
    std::variant<TouchListener, MultiTouchListener> listener;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;
  // The shown nodes, numbered in the order in which they are drawn.
  using Depths = std::unordered_map<const Node*, int>;

  struct Finger {
    Touch touch;
    Entries claimants;
  };

  static Depths shownDepths();
  Entries inOfferOrder(Depths& depths) const;
  static bool reachesAmong(const Entries& offers, const Depths& depths, const Node& node, Vec2 point);
  void finish(int finger, Phase phase);
  static TouchClaim offer(const Entry& entry, const Touch& touch);
  static void tell(const Entries& claimants, const Touch& touch, Phase phase);

  Entries m_entries;
  std::map<int, Finger> m_fingers;
  int m_lastId = 0;
};

}  // namespace dusk
