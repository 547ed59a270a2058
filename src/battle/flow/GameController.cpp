/*
 * Referees a battle from its first second to its report. A one-second timer asks the goal for a
 * verdict; a met goal opens the exit, where a countdown leads to passLevel, while defeats arrive
 * through gameOver and surrender through outBattle. Each of these ends in BattleReport, whose sent
 * flag stops the timer and blocks later status changes. Replies can arrive after the battle is
 * gone, so callbacks hold handles or look the scene up again.
 */
#include "battle/flow/GameController.h"

#include "battle/ai/MonsterAI.h"
#include "battle/dialogs/BattleWinLayer.h"
#include "battle/dialogs/ReLiveLayer.h"
#include "battle/flow/BattleGoal.h"
#include "battle/flow/BattleReport.h"
#include "battle/flow/BattleResultLoading.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/BattleUpcalls.h"
#include "battle/flow/FlowHud.h"
#include "battle/unit/MonsterBase.h"
#include "battle/world/BattleLoop.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/Prop.h"
#include "battle/world/PropFactory.h"
#include "battle/world/UIGame.h"
#include "core/GameMgr.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "engine/base/AssetError.h"
#include "engine/scene/Director.h"
#include "player/DataJsonHelper.h"
#include "rules/protocol/ErrorCode.h"
#include "ui/dialog/BrokenFileNotice.h"

namespace dusk {
namespace {

// Nothing takes a battle back once its result is out.
void setStatus(GameStatus status) {
  if (!BattleReport::isResultSent()) Data::getInstance().Status = status;
}

// Pauses the nodes that are children of the scene at this moment, and the frame step through its
// own flag. Without a battle scene it does nothing.
void setScenePaused(bool paused) {
  const BattleScene* battle = BattleScene::getLayer();
  if (!battle) return;
  for (Node* node : battle->scene().children()) {
    // The toast and the network's overlays go on.
    if (Data::getInstance().maxOrderLayer != node) node->setSubtreePaused(paused);
  }
  if (BattleLoop* loop = GameTools::getInstance().getGameLoop()) loop->pauseGame = paused;
}

// Stops the actions of all heroes but the lead, and those of their AI, so that they stand still
// while the win is reported. Only living ones are told to stop moving.
void haltPartners() {
  const MonsterFactory& units = MonsterFactory::getInstance();
  for (MonsterBase* unit : units.getHeros()) {
    if (unit == units.findHero(kLeadHero)) continue;
    unit->stopAllActions();
    if (unit->ai) unit->ai->stopAllActions();
    if (unit->isAlive()) unit->setMoving(false);
  }
}

// A refusal's toast must be read before the hub comes.
void leaveBattle(bool accepted) {
  if (accepted) return openIndexScene();
  BattleReport::leaveAfterToast();
}

// Runs when the report of a win is answered. The scene is looked up anew because it may have gone
// in the meantime. The reward layer needs both an accepted report and a filled first entry in the
// drop table; otherwise the battle is left directly.
void showRewards(bool accepted) {
  BattleScene* battle = BattleScene::getLayer();
  if (!battle) return;
  if (!accepted || !GameTools::getInstance().BattleDropTable().front()) return leaveBattle(accepted);
  try {
    battle->scene().addChild(make<BattleWinLayer>(), BattleScene::kResultZ);
  } catch (const AssetError& error) {
    // The result is in: without its cards the battle still ends, in the hub.
    openIndexScene();
    showBrokenFileNotice(error);
    throw;
  }
}

}  // namespace

GameController* GameController::current() {
  return dynamic_cast<GameController*>(GameTools::getInstance().getGameControl());
}

// The goal is made from m_gameType, so that member must stay declared first. The goal is also
// handed this controller before the later members are initialised, and must not read them while it
// is being constructed.
GameController::GameController()
    : m_gameType(GameTools::getInstance().gameType()), m_goal(makeBattleGoal(m_gameType, *this)) {}

// Defined here because the header only forward-declares BattleGoal, and unique_ptr needs the
// complete type to delete it.
GameController::~GameController() = default;

void GameController::startGame() {
  if (m_gameType == GameType::Tutorial) return;
  // A game type without a goal cannot be refereed. It is reported as lost at once, and the player
  // leaves after the toast whatever the server answers.
  if (!m_goal) {
    GameMgr::showAlertBar(DataJsonHelper::getErrorTextById(ErrorCode::StageNeedsTask));
    BattleReport::GameOverSendHttp(GameResult::Lost, [](bool) { BattleReport::leaveAfterToast(); });
    return;
  }
  StartNodeTimer(
      *this, [this] { update(); }, 1);
  m_goal->start();
}

void GameController::update() {
  using enum BattleGoal::Verdict;
  // The result may also be sent from elsewhere, such as a surrender, so the timer checks for it
  // and ends itself.
  if (BattleReport::isResultSent()) return StopNodeTimer(*this);
  const BattleGoal::Verdict verdict = m_goal->update(m_gameTime);
  // Any verdict but Running is final. Met and Outlasted both open the exit, but only Met still
  // counts this last second; the remaining verdicts just stop the timer.
  if (verdict != Running) StopNodeTimer(*this);
  if (verdict == Met || verdict == Outlasted) openExit();
  if (verdict == Running || verdict == Met) commonUpdate();
}

void GameController::commonUpdate() {
  createBulletBox();
  // Counted after the goal has judged, so the goal sees 0 on the first tick. With a limit of 60
  // and 45 seconds played, the task clock reads "00:15".
  ++m_gameTime;
  FlowHud* hud = FlowHud::current();
  if (!hud) return;
  hud->updateGameTime(clockText(m_gameTime));
  if (const auto limit = m_goal->timeLimit()) hud->updateTaskTime(clockText(*limit - m_gameTime));
}

void GameController::createBulletBox() {
  Map& map = GameTools::getInstance().map();
  for (SupplyPoint& point : map.getFoodObjects()) {
    // Time advances only while the point is empty, because the second test is skipped when a prop
    // is there. The wait for a new box thus starts when the old one is gone.
    if (point.prop || ++point.time < AutoCreatePropTime) continue;
    point.time = 0;
    point.prop = &map.addChildByHeroZOrder(
        PropFactory::createStaticProp({.ItemId = item::kAmmoBox, .pos = point.position, .noGravity = true}));
  }
}

void GameController::openExit() {
  if (FlowHud* hud = FlowHud::current()) hud->showWinArrow();
  GameTools::getInstance().getGameView()->createEndDoor();
}

void GameController::prePassLevel() {
  FlowHud* hud = FlowHud::current();
  if (!hud || BattleReport::isResultSent()) return;
  // The countdown belongs to the HUD and may outlive this controller, hence the handle.
  hud->createEndTimerDownAction([self = Handle(this)] {
    if (self) self->passLevel();
  });
}

void GameController::cancelPassLevel() {
  if (FlowHud* hud = FlowHud::current()) hud->cancelEndTimerDown();
}

// The timer stops first, so the goal cannot give another verdict while the report is under way.
void GameController::passLevel() {
  StopNodeTimer(*this);
  haltPartners();
  if (m_gameType == GameType::Arena) return BattleReport::PvpGameOverHttp(GameResult::Won);
  BattleReport::GameOverSendHttp(GameResult::Won, showRewards);
}

void GameController::subBlood() {
  if (m_goal) m_goal->subBlood();
}

void GameController::gameOver() {
  // Repeated deaths are ignored until a revival clears the flag through setOverData.
  if (m_isOver || BattleReport::isResultSent()) return;
  m_isOver = true;
  GameTools::getInstance().setGameResult(GameResult::Lost);
  if (m_gameType == GameType::Arena) return BattleReport::PvpGameOverHttp(GameResult::Lost);
  // Stays false when no receiver takes the defeat over, and then the usual defeat dialog opens.
  // The arena never gets this far, as its loss is reported at once.
  bool takenOver = false;
  if (m_gameType == GameType::Stage) battleUpcalls().stageLost.emit(takenOver);
  if (!takenOver) UIGameOver::create();
}

void GameController::outBattle() {
  if (m_gameType == GameType::Arena) return BattleReport::PvpGameOverHttp(GameResult::Lost);
  // Leaving the world boss reports the result that GameTools holds so far; leaving other battles
  // counts as a loss.
  const bool keepsResult = m_gameType == GameType::WorldBoss;
  BattleReport::GameOverSendHttp(keepsResult ? GameTools::getInstance().getGameResult() : GameResult::Lost,
                                 leaveBattle);
}

void GameController::openBack() {
  // The flag is up from the request until the backpack closes or the report is refused, so a
  // second tap cannot send another report.
  if (m_openBackStatus) return GameMgr::showAlertBar("背包加载中，请稍等。");
  m_openBackStatus = true;
  const auto close = [self = Handle(this)] {
    if (self) self->closeBack();
  };
  BattleReport::GameOverSendHttp(GameResult::Undecided, [self = Handle(this), close](bool accepted) {
    if (!self) return;
    if (accepted) return battleUpcalls().openBackpack.emit(close);
    self->m_openBackStatus = false;
    setStatus(GameStatus::Battle);
  });
}

void GameController::closeBack() {
  m_openBackStatus = false;
  // Has no effect once a final result is out, since setStatus checks for that.
  setStatus(GameStatus::Battle);
  // The bags may have changed.
  GameTools::getInstance().resetDataEquip();
}

void GameController::pauseGame() {
  setStatus(GameStatus::Paused);
  Director::getInstance().pause();
}

void GameController::resumeGame() {
  setStatus(GameStatus::Battle);
  Director::getInstance().resume();
}

void GameController::pauseGameScene() { setScenePaused(true); }

void GameController::resumeGameScene() { setScenePaused(false); }

void GameController::setBattleSceneVisible(bool visible) {
  const GameTools& tools = GameTools::getInstance();
  if (FlowHud* hud = FlowHud::current()) hud->setShown(visible);
  if (Node* root = tools.getGameRoot()) root->setVisible(visible);
  if (BattleLoop* loop = tools.getGameLoop()) loop->pauseGame = true;
}

}  // namespace dusk
