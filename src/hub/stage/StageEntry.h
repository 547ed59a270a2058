#pragma once

#include "battle/flow/BattleSetup.h"

namespace dusk {

// Asks the server for a stage, and starts its battle unless the server refuses or wants the slider check
// first. The task board, the world boss and the army come here without stage select:
//
//   enterStage({.CopyId = task.CopyId, .Step = BattleEntry::Task});
//
// With a `CopyId` of 0 the request names no stage.
void enterStage(BattleSetup setup);

}  // namespace dusk
