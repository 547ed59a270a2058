#pragma once

#include <map>
#include <memory>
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

 private:
  enum class Phase { Moved, Ended, Cancelled };

  struct Entry {
    ListenerId id;
    Handle<Node> owner;
    std::variant<TouchListener, MultiTouchListener> listener;
  };
  using Entries = std::vector<std::shared_ptr<Entry>>;

  struct Finger {
    Touch touch;
    Entries claimants;
  };

  Entries inOfferOrder() const;
  void finish(int finger, Phase phase);
  static TouchClaim offer(const Entry& entry, const Touch& touch);
  static void tell(const Entries& claimants, const Touch& touch, Phase phase);

  Entries m_entries;
  std::map<int, Finger> m_fingers;
  int m_lastId = 0;
};

}  // namespace dusk
