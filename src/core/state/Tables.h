#pragma once

#include "rules/tables/JsonMgr.h"

namespace dusk {

// The game's design data. It outlives restarts, and is empty until the loading screen calls `create`.
JsonMgr& tables();

}  // namespace dusk
