/*
 * Takes the login payload, stores it and picks the way into the game. On the way with a progress
 * bar, tick() moves LoadingPace forward and acts on what it reports: first the hub is built behind
 * the bar, later the bar fades out and this node removes itself. The other two ways skip the bar.
 */
#include "hub/login/LoadingScene.h"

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

constexpr int kOrder = 100001;
constexpr int kTutorialStage = 1;
constexpr Seconds kTick = 0.04;
constexpr Seconds kLoadDelay = 0.1;
constexpr Seconds kVoiceLoginDelay = 1;

void loadData() {
  TextureCache::getInstance().removeUnused();
  // Tables that an earlier login has loaded are kept.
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
  // Must be set before the branches below: the naming scene waits for this list to be emptied.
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
    // The delay lets the bar appear and tick before loadData() holds up the frame.
    performWithDelay(
        *this,
        [this] {
          loadData();
          m_pace.loaderStarted();
        },
        kLoadDelay);
  });
  m_uiLayer->onProgress(0);
}

void LoadingScene::tick() {
  const LoadingPace::Due due = m_pace.tick();
  m_uiLayer->onProgress(m_pace.percent());
  // Ticking goes on after the build, as the bar still has to run to its end.
  if (due == LoadingPace::Due::Build) buildHub();
  if (due != LoadingPace::Due::Finish) return;
  stopAllActions();
  // The node may be gone by the time the fade calls back, hence the handle.
  GameMgr::LayerOutAction([self = Handle(this)] {
    if (self) self->removeFromParent();
  });
}

void LoadingScene::buildHub() {
  GameMgr::goIndex(HubEntry::AfterLogin);
  // Scheduled on the parent, because tick() stops this node's own actions at the end and would
  // cancel the call. The voice id is checked when the delay is over, not now.
  performWithDelay(
      parent(),
      [] {
        if (!Data::getInstance().YYList.UId) upcalls().voiceLoginDue.emit();
      },
      kVoiceLoginDelay);
}

}  // namespace dusk
