/*
 * Lays the arena's result layer, built from the reply, over the battle; a result that arrives
 * without a battle scene is dropped.
 */
#include "app/wiring/Topics.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/BattleUpcalls.h"
#include "screens/pvp/PvpGameOverLayer.h"

namespace dusk {

void wireArenaResult(Game& game) {
  battleUpcalls().arenaDecided.connect(game, [](int, const ReportArena::Reply& reply) {
    if (BattleScene* battle = BattleScene::getLayer())
      battle->scene().addChild(make<PvpGameOverLayer>(reply), BattleScene::kResultZ);
  });
}

}  // namespace dusk
