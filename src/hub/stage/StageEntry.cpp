/*
 * Requests a stage from the server and starts the battle from the reply. If the reply demands a
 * check first, only that check opens and no battle is recorded.
 */
#include "hub/stage/StageEntry.h"

#include "battle/flow/BattleLoading.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "hub/stage/VerCode.h"

namespace dusk {
namespace {

void startBattle(BattleSetup setup, const EnterStage::Reply& reply) {
  if (reply.State == EnterStage::Reply::kCheckFirst) return VerCode::create();
  completeSetup(setup, reply);
  // StageMap uses this when stage select comes back. It must be filled before `setup` is moved
  // into the loading screen.
  Data::getInstance().LastPointList = LastPoint{.Chapter = setup.Chapter,
                                                .Class = setup.Class,
                                                .Mode = setup.Mode,
                                                .Level = setup.Level,
                                                .maxClass = setup.maxClass};
  BattleLoading::create(std::move(setup));
}

}  // namespace

void enterStage(BattleSetup setup) {
  const EnterStage request{setup.CopyId > 0 ? std::optional(setup.CopyId) : std::nullopt};
  socketInit::create(request, *Data::getInstance().mScene,
                     {.view = [setup](const EnterStage::Reply& reply) { startBattle(setup, reply); }});
}

}  // namespace dusk
