/*
 * Covers the way from a battle back to the hub. openIndexScene() takes the battle down, switches
 * scenes and adds the loading node, which starts the loader, enters the hub at 85 percent and
 * removes itself after 100. The percentage drives these steps, so the caps in updateProgress()
 * have to land exactly on both values.
 */
#include "battle/flow/BattleResultLoading.h"

#include "battle/world/BattleLoop.h"
#include "battle/world/GameTools.h"
#include "core/GameMgr.h"
#include "core/config/Constant.h"
#include "core/config/Screen.h"
#include "core/global/Timers.h"
#include "core/loading/LoadingMgr.h"
#include "core/overlay/LoadingLayer.h"
#include "core/state/Data.h"
#include "engine/scene/Director.h"

namespace dusk {
namespace {

constexpr Seconds kUpdateInterval = 0.03;
constexpr Seconds kReleaseDelay = 0.1;
// A screen that fails to open must not keep the hub covered.
constexpr Seconds kLongestWait = 3;

constexpr int kWhileLoading = 80;
constexpr int kHubStart = 85;
constexpr int kWhileReopening = 90;
constexpr int kFull = 100;

}  // namespace

BattleResultLoading::BattleResultLoading() : m_screen(&add<LoadingLayer>([this] { begin(); })) {
  becomeCurrent(*this);
  setName("BattleResultLoading");
  swallowTouches();
}

void BattleResultLoading::begin() {
  StartNodeTimer(
      *this, [this] { updateProgress(); }, kUpdateInterval);
  const auto load = [this] {
    LoadingMgr::createBattleBack();
    // The timer is already running during the delay before this, when the loader's state may still
    // be that of an earlier load.
    m_loading = true;
  };
  performWithDelay(*this, load, kReleaseDelay);
}

bool BattleResultLoading::isHubReady() const {
  const Data& data = Data::getInstance();
  return !data.LastOpenLayer || data.LastOpenLayerStatus || m_waited >= kLongestWait;
}

void BattleResultLoading::updateProgress() {
  if (m_isGo) {
    m_waited += kUpdateInterval;
    // While a screen is still reopening, 85 goes to 87, 89 and 90 and waits there; once it is
    // ready, steps of 2 lead to exactly 100. The outer max keeps the bar from falling back to 90
    // if readiness is lost again.
    m_percent = std::max(m_percent, std::min(m_percent + 2, isHubReady() ? kFull : kWhileReopening));
  } else {
    const bool loaded = m_loading && LoadingMgr::getSuccess() != LoadingMgr::LoadState::Running;
    // At one percent per 0.03 s, the hub is entered after 2.55 s at the earliest, however fast the
    // loading.
    m_percent = std::min(m_percent + 1, loaded ? kHubStart : kWhileLoading);
  }
  m_screen->onProgress(m_percent);

  if (!m_isGo && m_percent == kHubStart) {
    // Without this flag the percentage would stay at 85 and the hub would be entered on each tick.
    m_isGo = true;
    GameMgr::goIndex(HubEntry::AfterBattle);
  } else if (m_percent == kFull) {
    // The percentage stays at 100, so a running timer would start the closing action again and
    // again.
    StopNodeTimer(*this);
    GameMgr::LayerOutAction([self = Handle(this)] {
      if (self) self->removeFromParent();
    });
  }
}

void openIndexScene() {
  // Loop, root and HUD are all reached through this instance, so they are dealt with before it is
  // destroyed.
  GameTools& tools = GameTools::getInstance();
  if (BattleLoop* loop = tools.getGameLoop()) loop->stop();
  if (Node* root = tools.getGameRoot()) root->removeAllChildren();
  // It would go on asking for the units until the scenes switch.
  if (Node* hud = tools.getUIBattle()) hud->removeFromParent();
  tools.destroyInstance();
  Director::getInstance().resume();

  Screen::runScene();
  Data::getInstance().maxOrderLayer->addChild(make<BattleResultLoading>(),
                                              Constant::clickLayer_LOrder::resultLoading);
}

}  // namespace dusk
