/*
 * Keeps one Signal per event name; dispatching a name that nobody has listened for does nothing.
 */
#include "engine/input/EventBus.h"

#include "engine/scene/Director.h"

namespace dusk {

void EventBus::listen(const Tracked& owner, std::string_view name, Receiver receiver) {
  // Each receiver gets its own trap, inside the signal's loop.
  m_signals[std::string(name)].connect(owner, [receiver = std::move(receiver)](const Event& event) {
    Director::getInstance().trap([&] { receiver(event); });
  });
}

void EventBus::dispatch(const Event& event) const {
  if (const auto found = m_signals.find(event.name); found != m_signals.end()) found->second.emit(event);
}

}  // namespace dusk
