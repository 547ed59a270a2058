/*
 * Links the battle with the folders around it. A newly assigned task reaches TaskMgr with the
 * progress it already has, a screen about to cover the battle hides the battle scene, and the
 * Point screen is built for the city in the arguments.
 */
#include "app/wiring/Topics.h"
#include "battle/flow/GameController.h"
#include "battle/task/TaskMgr.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/stage/PointLayer.h"
#include "player/PlayerSignals.h"
#include "rules/protocol/Progress.h"

namespace dusk {

void wireBattle(Game& game) {
  PlayerSignals::getInstance().taskAssigned.connect(
      game, [](const TaskProgress& task) { TaskMgr::getInstance().addTask(task.Id, task.Current); });
  ScreenRequests::getInstance().coveringBattle.connect(game,
                                                       [] { GameController::setBattleSceneVisible(false); });
  NavigationMgr::getInstance().registerScreen(
      FuncType::Point, [](const ScreenArgs& args) { return make<PointLayer>(args.city); });
}

}  // namespace dusk
