/*
 * Leads from a battle setup to the running battle behind a loading screen. When the screen calls
 * begin(), a repeating timer starts to move the progress, and a single delayed step prepares the
 * data and starts the loader. The pace object then says when to build the battle scene and when to
 * finish. Each of these steps runs inside attempt(), which turns an exception into a return to the
 * hub.
 */
#include "battle/flow/BattleLoading.h"

#include "battle/flow/BattleResultLoading.h"
#include "battle/flow/BattleScene.h"
#include "battle/flow/GameController.h"
#include "battle/world/GameTools.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Screen.h"
#include "core/global/Timers.h"
#include "core/loading/LoadingMgr.h"
#include "core/overlay/LoadingLayer.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "engine/base/AssetError.h"
#include "ui/dialog/BrokenFileNotice.h"

namespace dusk {
namespace {

constexpr int kZOrder = 100001;
constexpr Seconds kUpdateInterval = 0.04;
constexpr Seconds kSetUpDelay = 0.2;

constexpr LoadingPace::Paces kPaces{
    .loadingSheets = {0.8, 76}, .sheetsIn = {1, 76}, .complete = {2, 86}, .builtStep = 3};

}  // namespace

BattleLoading& BattleLoading::create(BattleSetup setup) {
  Node& scene = Screen::runScene();
  return scene.addChild(make<BattleLoading>(std::move(setup)), kZOrder);
}

BattleLoading::BattleLoading(BattleSetup setup)
    : m_setup(std::move(setup)), m_screen(&add<LoadingLayer>([this] { begin(); })), m_pace(kPaces) {
  becomeCurrent(*this);
  setName("BattleLoading");
  swallowTouches();
}

void BattleLoading::begin() {
  // The timer ticks about five times before prepare() runs, so the pace must cope with ticks that
  // come before loaderStarted().
  StartNodeTimer(
      *this, [this] { attempt([this] { updateProgress(); }); }, kUpdateInterval);
  performWithDelay(
      *this, [this] { attempt([this] { prepare(); }); }, kSetUpDelay);
}

void BattleLoading::prepare() {
  if (!Data::getInstance().IsGuideExit) return setUp();
  // The tutorial comes straight from the login, before anything is loaded.
  if (!tables().isLoaded()) tables().create();
  // The callback may run when the attempt() around prepare() is long over, so setUp() gets one of
  // its own, and the handle covers a node that has gone meanwhile.
  Data::getInstance().setLoginData([self = Handle(this)] {
    if (self) self->attempt([&] { self->setUp(); });
  });
}

void BattleLoading::setUp() {
  GameTools& tools = GameTools::getInstance();
  // The stage record has to be stored first, as the battle data are made from it.
  tools.setGameData(makeStageRecord(m_setup));
  tools.setBattleData(makeBattleData(m_setup, *tools.getGameData()));
  const BattleData& battle = *tools.getBattleData();
  LoadingMgr::createGoBattle({.heroPathIds = battle.heroPathIds,
                              .cardPathIds = battle.cardPathIds,
                              .monsterPathIds = battle.monsterPathIds,
                              .guideVoices = battle.gameType == GameType::Tutorial});
  m_pace.loaderStarted();
}

void BattleLoading::updateProgress() {
  const LoadingPace::Due due = m_pace.tick();
  m_screen->onProgress(m_pace.percent());
  if (due == LoadingPace::Due::Build) {
    BattleScene::create();
  } else if (due == LoadingPace::Due::Finish) {
    finish();
  }
}

void BattleLoading::finish() {
  removeFromParent();
  GameController::current()->startGame();
  // Cleared after a success here and after a failure in attempt(), so the next battle does not
  // fetch the login data again.
  Data::getInstance().IsGuideExit = false;
  AudioUtil::playMusicById(MusicId::Battle);
}

// The error goes on to the frame loop's trap. A damaged file is named in a notice that waits in the hub.
void BattleLoading::attempt(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    stopAllActions();
    Data::getInstance().IsGuideExit = false;
    openIndexScene();
    if (const auto* broken = dynamic_cast<const AssetError*>(&error)) showBrokenFileNotice(*broken);
    throw;
  }
}

}  // namespace dusk
