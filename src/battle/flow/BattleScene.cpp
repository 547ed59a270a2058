/*
 * Puts a battle together in the current scene and adapts it when the visible size changes.
 * Creation registers the BattleScene node first, then adds the frame step, the scaled world root
 * and the HUD beside it, and finally the task display and the battle status. GameTools is the
 * shared registry through which the parts find each other. A caller should ask canRefit before
 * refit, which relies on a living HUD.
 */
#include "battle/flow/BattleScene.h"

#include "battle/flow/BattleLoading.h"
#include "battle/flow/BattleReport.h"
#include "battle/flow/GameController.h"
#include "battle/hero/Hero.h"
#include "battle/hud/UIBattle.h"
#include "battle/task/TaskMgr.h"
#include "battle/world/BattleLoop.h"
#include "battle/world/GameTools.h"
#include "battle/world/UIGame.h"
#include "core/config/BattleConstants.h"
#include "core/config/Constant.h"
#include "core/config/Screen.h"
#include "core/state/Data.h"
#include "engine/tilemap/TileMap.h"
#include "ui/screen/ExpBar.h"

namespace dusk {
namespace {

constexpr int kWorldZ = 2;

}  // namespace

BattleScene& BattleScene::create() {
  Data& data = Data::getInstance();
  TaskMgr::getInstance().resetGet();
  BattleScene& battle = data.mScene->add<BattleScene>();
  becomeCurrent(battle);
  battle.setName("BattleScene");
  battle.start();
  TaskMgr::getInstance().createTaskShow();
  data.LastOpenLayerStatus = false;
  data.Status = GameStatus::Battle;
  return battle;
}

void BattleScene::start() {
  GameTools& tools = GameTools::getInstance();
  tools.setTaskTracker(TaskMgr::getInstance());
  add<BattleLoop>();

  Node& gameRoot = scene().add();
  gameRoot.setScale(GameScale);
  tools.setGameRoot(gameRoot);
  tools.setScreenLayer(gameRoot.addChild(make<Node>(), ConstZOrderPriority::Control + 1));
  // UIGame receives a factory and not a finished controller, because the controller may only be
  // built once the map and the heroes exist.
  gameRoot.addChild(make<UIGame>([] { return make<GameController>(); }), kWorldZ);
  UIBattle::create(scene());

  const auto drawExpBar = [this] { IndexHelper::createExpSprite(scene()); };
  drawExpBar();
  tools.expGained.connect(*this, drawExpBar);
}

bool BattleScene::canRefit() const {
  const UIBattle* hud = UIBattle::current();
  const Hero* hero = GameTools::getInstance().getHero();
  // The tests run from left to right, so the controller is dereferenced only after the HUD, a
  // living hero and the end of loading are established.
  return hud && hud->isActive() && hud->isShown() && hero && hero->isAlive() && !BattleLoading::getLayer() &&
         !GameController::current()->getOverData() && !BattleReport::isResultSent();
}

void BattleScene::refit(Size before) {
  // Scales by new size over old: going from 1000 to 1250 multiplies by 1.25.
  ConstScreenCamera() *= Screen::size().extent() / before.extent();
  UIBattle::current()->refit();
  IndexHelper::createExpSprite(scene());
}

}  // namespace dusk
