#pragma once

#include <string_view>

#include "engine/base/Signal.h"

namespace dusk {

// What the host's keyboard says.
struct Keyboard {
  // A key's lower-case name ("a", "1", "space", "left", "return", "escape", "backspace") and whether it went
  // down.
  Signal<std::string_view, bool> key;
  // Text that was typed or committed by the input method, in UTF-8.
  Signal<std::string_view> typed;
  // What the input method is composing; empty when it ends.
  Signal<std::string_view> composing;
  // The field that is being edited, if any. While there is one the host keeps its input method on.
  Handle<class Node> focus;
};

}  // namespace dusk
