#include "hub/login/LoadingScene.h"

#include <algorithm>

#include "battle/flow/BattleLoading.h"
#include "core/GameMgr.h"
#include "core/config/Screen.h"
#include "core/global/Timers.h"
#include "core/loading/LoadingMgr.h"
#include "core/overlay/LoadingLayer.h"
#include "core/state/Data.h"
#include "core/state/FileHelper.h"
#include "core/state/Tables.h"
#include "engine/render/TextureCache.h"
#include "guide/GuideStep.h"

namespace dusk {
namespace {

using LoadingMgr::LoadState;

constexpr int kOrder = 100001;
constexpr int kTutorialStage = 1;
constexpr Seconds kTick = 0.04;
constexpr Seconds kLoadDelay = 0.1;
constexpr Seconds kVoiceLoginDelay = 1;

// How far the bar moves in a tick, and where it stops.
struct Pace {
  double step;
  double ceiling;
};
constexpr Pace kLoadingSheets{0.6, 70};
constexpr Pace kHandingOut{1, 70};
constexpr Pace kInPlace{2, 80};
constexpr Pace kHubBuilt{3, 100};

Pace paceOf(LoadState state) {
  if (state == LoadState::Complete) return kInPlace;
  return state == LoadState::SheetsIn ? kHandingOut : kLoadingSheets;
}

void loadData() {
  TextureCache::getInstance().removeUnused();
  if (!tables().isLoaded()) tables().create();
  LoadingMgr::createLogin();
}

}  // namespace

void startTutorialBattle() {
  BattleLoading::create({.CopyId = kTutorialStage, .gameType = GameType::Tutorial});
}

void LoadingScene::create(const EnterGameReply& payload) {
  Data& data = Data::getInstance();
  data.Status = GameStatus::Loading;
  LoadingScene& loading = Screen::runScene().addChild(make<LoadingScene>(), kOrder);
  loading.setName("LoadingScene");
  loading.setTag(kOrder);
  data.setReloadData(payload);
  data.LoadList = payload;

  if (data.isNewRole()) {
    loadData();
    GameMgr::goIndex(HubEntry::AfterLogin);
  } else if (GuideStep::isOpen(Guide::BASE_GUIDE)) {
    FileHelper::resetControls();
    data.IsGuideExit = true;
    startTutorialBattle();
  } else {
    loading.showProgress();
  }
}

void LoadingScene::showProgress() {
  m_uiLayer = &add<LoadingLayer>([this] {
    StartNodeTimer(
        *this, [this] { tick(); }, kTick);
    performWithDelay(
        *this,
        [this] {
          loadData();
          m_loading = true;
        },
        kLoadDelay);
  });
  m_uiLayer->onProgress(0);
}

void LoadingScene::tick() {
  const Pace pace = m_isGo ? kHubBuilt : paceOf(m_loading ? LoadingMgr::getSuccess() : LoadState::Running);
  m_percent = std::min(m_percent + pace.step, pace.ceiling);
  m_uiLayer->onProgress(m_percent);
  if (m_percent >= kInPlace.ceiling && !m_isGo) buildHub();
  if (m_percent < kHubBuilt.ceiling) return;
  stopAllActions();
  GameMgr::LayerOutAction([self = Handle(this)] {
    if (self) self->removeFromParent();
  });
}

void LoadingScene::buildHub() {
  m_isGo = true;
  GameMgr::goIndex(HubEntry::AfterLogin);
  performWithDelay(
      parent(),
      [] {
        if (!Data::getInstance().YYList.UId) upcalls().voiceLoginDue.emit();
      },
      kVoiceLoginDelay);
}

}  // namespace dusk
