/*
 * Creates the process-wide BattleKeys by asking the context for it.
 */
#include "app/keys/BattleKeys.h"
#include "app/wiring/Topics.h"
#include "engine/base/Context.h"

namespace dusk {

void wireKeys(Game&) { processContext().get<BattleKeys>(); }

}  // namespace dusk
