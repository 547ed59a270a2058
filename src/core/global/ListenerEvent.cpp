/*
 * Logs an event's name, then dispatches the event on the Director's bus with its own copy of the
 * name.
 */
#include "core/global/ListenerEvent.h"

#include "core/global/DebugLog.h"
#include "engine/input/EventBus.h"
#include "engine/scene/Director.h"

namespace dusk::ListenerEvent {

void dispatchCustomEvent(std::string_view name, std::map<std::string, std::int64_t> fields) {
  print("event {}", name);
  Director::getInstance().events().dispatch({std::string(name), std::move(fields)});
}

}  // namespace dusk::ListenerEvent
