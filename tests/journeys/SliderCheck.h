#pragma once

#include "pilot/life/Habits.h"

namespace dusk::test {

using pilot::slideToMarker;

}  // namespace dusk::test
