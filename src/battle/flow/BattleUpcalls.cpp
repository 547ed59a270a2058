/*
 * Fetches the battle's outgoing signals from the process-wide context.
 */
#include "battle/flow/BattleUpcalls.h"

#include "engine/base/Context.h"

namespace dusk {

BattleUpcalls& battleUpcalls() { return processContext().get<BattleUpcalls>(); }

}  // namespace dusk
