#pragma once

#include <functional>

#include "engine/base/Signal.h"
#include "rules/protocol/commands/Battle.h"

namespace dusk {

// What a battle asks of the folders above it. src/app/wiring connects the receivers.
struct BattleUpcalls {
  // The backpack is to open on the top node, and to call this when it closes.
  Signal<std::function<void()>> openBackpack;
  // A campaign stage is lost. A receiver that takes the defeat over, and reports it, sets the flag.
  Signal<bool&> stageLost;
  // With the result that was reported. The receiver shows it, and ends with `openIndexScene`.
  Signal<int, const ReportArena::Reply&> arenaDecided;
};

BattleUpcalls& battleUpcalls();

}  // namespace dusk
