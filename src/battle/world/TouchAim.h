#pragma once

#include "engine/input/Touch.h"

namespace dusk {

// The listener through which a touch on the battlefield aims and fires. It comes after the HUD, swallows
// nothing, and leaves alone the corners where the chosen controls are.
TouchListener makeTouchAim();

}  // namespace dusk
