#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Signal.h"

namespace dusk {

// A named message between parts of the game that do not know each other.
struct Event {
  std::string name;
  std::map<std::string, std::int64_t> fields;
};

// Delivers events at once, inside `dispatch`. A receiver may dispatch and listen.
class EventBus {
 public:
  using Receiver = std::function<void(const Event&)>;

  void listen(const Tracked& owner, std::string_view name, Receiver receiver);
  void dispatch(const Event& event) const;

 private:
  std::map<std::string, Signal<const Event&>, std::less<>> m_signals;
};

}  // namespace dusk
