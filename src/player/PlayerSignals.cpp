/*
 * Keeps the signals in processContext, whereas PlayMgr lives in gameContext.
 */
#include "player/PlayerSignals.h"

#include "engine/base/Context.h"

namespace dusk {

PlayerSignals& PlayerSignals::getInstance() { return processContext().get<PlayerSignals>(); }

}  // namespace dusk
