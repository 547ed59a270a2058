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

using LoadingMgr::LoadState;

constexpr int kZOrder = 100001;
constexpr Seconds kUpdateInterval = 0.04;
constexpr Seconds kSetUpDelay = 0.2;

// How fast the bar rises, and how far it may.
struct Pace {
  double step;
  double cap;
};
constexpr Pace kLoadingSheets{0.8, 76};
constexpr Pace kPreloading{1, 76};
constexpr Pace kLoaded{2, 86};
constexpr Pace kBuilt{3, 100};

Pace paceOf(LoadState state) {
  if (state == LoadState::Complete) return kLoaded;
  return state == LoadState::SheetsIn ? kPreloading : kLoadingSheets;
}

}  // namespace

BattleLoading& BattleLoading::create(BattleSetup setup) {
  Node& scene = Screen::runScene();
  return scene.addChild(make<BattleLoading>(std::move(setup)), kZOrder);
}

BattleLoading::BattleLoading(BattleSetup setup)
    : m_setup(std::move(setup)), m_screen(&add<LoadingLayer>([this] { begin(); })) {
  becomeCurrent(*this);
  setName("BattleLoading");
  swallowTouches();
}

void BattleLoading::begin() {
  StartNodeTimer(
      *this, [this] { attempt([this] { updateProgress(); }); }, kUpdateInterval);
  performWithDelay(
      *this, [this] { attempt([this] { prepare(); }); }, kSetUpDelay);
}

void BattleLoading::prepare() {
  if (!Data::getInstance().IsGuideExit) return setUp();
  // The tutorial comes straight from the login, before anything is loaded.
  if (!tables().isLoaded()) tables().create();
  Data::getInstance().setLoginData([self = Handle(this)] {
    if (self) self->attempt([&] { self->setUp(); });
  });
}

void BattleLoading::setUp() {
  GameTools& tools = GameTools::getInstance();
  tools.setGameData(makeStageRecord(m_setup));
  tools.setBattleData(makeBattleData(m_setup, *tools.getGameData()));
  const BattleData& battle = *tools.getBattleData();
  LoadingMgr::createGoBattle({.heroPathIds = battle.heroPathIds,
                              .cardPathIds = battle.cardPathIds,
                              .monsterPathIds = battle.monsterPathIds,
                              .guideVoices = battle.gameType == GameType::Tutorial});
  m_loading = true;
}

void BattleLoading::updateProgress() {
  const Pace pace = m_isGo ? kBuilt : paceOf(m_loading ? LoadingMgr::getSuccess() : LoadState::Running);
  m_percent = std::min(m_percent + pace.step, pace.cap);
  m_screen->onProgress(m_percent);
  if (!m_isGo && m_percent >= kLoaded.cap) {
    BattleScene::create();
    m_isGo = true;
  } else if (m_percent >= kBuilt.cap) {
    finish();
  }
}

void BattleLoading::finish() {
  removeFromParent();
  GameController::current()->startGame();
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
