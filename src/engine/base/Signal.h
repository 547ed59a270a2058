#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Handle.h"

namespace dusk {

// Calls its receivers at once, in the order in which they were connected. A receiver lasts as long as its
// owner. Receivers may connect, disconnect and emit, and may destroy the signal.
template <class... Args>
class Signal {
 public:
  using Receiver = std::function<void(Args...)>;

  void connect(const Tracked& owner, Receiver receiver) {
    std::erase_if(m_slots, [](const auto& slot) { return !slot->owner; });
    m_slots.push_back(std::make_shared<Slot>(&owner, std::move(receiver)));
  }

  void disconnect(const Tracked& owner) {
    for (const auto& slot : m_slots) {
      if (slot->owner == &owner) slot->owner.reset();
    }
  }

  void emit(Args... args) const {
    for (const auto snapshot = m_slots; const auto& slot : snapshot) {
      if (slot->owner) slot->receiver(args...);
    }
  }

 private:
  struct Slot {
    Handle<const Tracked> owner;
    Receiver receiver;
  };

  std::vector<std::shared_ptr<Slot>> m_slots;
};

}  // namespace dusk
