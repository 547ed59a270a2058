/*
 * Builds the hub, then watches it from the frame loop. From one second after the build, the number
 * of children in the scene is compared with a stored entry count. A higher count means that
 * something lies over the hub, which then stops the hero's walk and normally hides. When the count
 * falls back, the hub shows again, refreshes the hero, asks for a tutorial check and reports to
 * the server. `buildView` serves both the first build and `refit`, so listeners and timers are set
 * up in `build`, where they are not repeated.
 */
#include "hub/scene/IndexScene.h"

#include "core/GameMgr.h"
#include "core/audio/AudioUtil.h"
#include "core/config/Constant.h"
#include "core/global/ListenerEvent.h"
#include "core/global/Timers.h"
#include "core/state/Data.h"
#include "engine/layout/Layout.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/notice/NewPartnerLayer.h"
#include "hub/notice/OpenLevelLayer.h"
#include "hub/scene/CannotGoOn.h"
#include "hub/scene/IndexButton.h"
#include "hub/scene/IndexHelper.h"
#include "hub/scene/Ticker.h"
#include "hub/street/IndexUi.h"
#include "player/OpenLevelNoticData.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"
#include "ui/effects/ClickEffectLayer.h"

namespace dusk {
namespace {

constexpr int kLayoutOrder = 2;
constexpr Seconds kGuideDelay = 0.1;
constexpr Seconds kWatchDelay = 1;
constexpr Seconds kActivityHideDelay = 0.21;
constexpr int kCityFightTab = 5;

// The scene's child count with nothing open. It passes from hub to hub, so that one built after a battle sees
// the reopened screen as covering it.
struct EntryCount {
  std::optional<int> value;
};

const char* keyOf(ReturnScreen screen) {
  constexpr const char* kKeys[] = {"instance", "task", "army", "pvp", "worldBoss"};
  // The enumerator's value is the index, so this list must keep the order of `ReturnScreen`.
  return kKeys[static_cast<int>(screen)];
}

}  // namespace

HubSignals& HubSignals::getInstance() { return processContext().get<HubSignals>(); }

IndexScene& IndexScene::create(HubEntry mode) {
  IndexScene& hub = Data::getInstance().mScene->add<IndexScene>();
  // The hub must already be in the scene, because `build` counts the children of its parent.
  buildOrClose([&] { hub.build(mode); }, &hub);
  return hub;
}

void IndexScene::build(HubEntry mode) {
  Data& data = Data::getInstance();
  setName("IndexScene");
  becomeCurrent(*this);
  data.Status = GameStatus::Hub;
  data.LastOpenLayerStatus = false;
  auto& entryCount = gameContext().get<EntryCount>().value;
  if (!entryCount) entryCount = parent()->childCount();

  const bool afterBattle = mode == HubEntry::AfterBattle;
  if (afterBattle) {
    AudioUtil::playMusicById(MusicId::Hub);
  } else {
    IndexUi::resetBgSize();
  }
  ClickEffectLayer::create();

  // Unlock pop-ups take the place of a screen that was opened from the street, and check the tutorial
  // themselves.
  const bool backToStreetScreen =
      afterBattle && data.LastOpenLayer && data.LastOpenLayer != ReturnScreen::worldBoss;
  if (backToStreetScreen) {
    addOpenLevelNotic();
  } else {
    performWithDelay(
        *this, [this] { checkGuide(); }, kGuideDelay);
  }
  // `LastOpenLayer` is read again because `addOpenLevelNotic` clears it when it queues an unlock;
  // `BattleBack` then opens nothing. For worldBoss this stays false, although `BattleBack` does
  // reopen that screen.
  const bool reopening = backToStreetScreen && data.LastOpenLayer;

  buildView(afterBattle && !reopening);
  // With a screen reopening, the report is left to `uncover`, which sends it when the screen has
  // gone.
  if (!reopening) sendMilPower();
  // This looks screens up in `skeleton_button`, which is filled while the view is built, so it
  // cannot come earlier.
  BattleBack();
  // A payment whose return to the game found no place to refresh, such as the loading screen.
  if (data.isPay) data.getUserHttp();

  enableFrameUpdates();
  // Until then frames can only lower the entry count, so a child that is still leaving is not
  // taken for a cover.
  performWithDelay(
      *this, [this] { m_watching = true; }, kWatchDelay);
  listen(Constant::EventName::RefreshIndexHeroEquip, [this](const Event&) { m_isChange = true; });
  listen(ListenerEvent::UPDATE_INDEX_FIRSTPAY_VIP_BUTTON,
         [this](const Event&) { m_buttons->updateFirstPay(); });
}

void IndexScene::buildView(bool moveHero) {
  // The layout comes first, since the top bar and the buttons look their widgets up in it.
  m_layout = &addChild(make<Layout>("IndexScene.csb"), kLayoutOrder);
  m_street = &add<IndexUi>(*this, moveHero);
  m_layout->get("money_Panel").addChild(GameMgr::createTopMoney());
  IndexHelper::updateTopBar();
  m_buttons = &add<IndexButton>(*this);
}

bool IndexScene::canRefit() const {
  // `m_covered` changes at most once a frame, so a screen opened since then shows up only in the
  // child count.
  const bool bare = !m_covered && parent()->childCount() <= gameContext().get<EntryCount>().value;
  return m_watching && bare && m_street->isHeroAtRest();
}

void IndexScene::refit() {
  // The ticker is a child too and goes with the rest, which is why it is created again below.
  removeAllChildren();
  buildView(false);
  Ticker::createScrollNotice(*this);
}

// Reopens the screen that the battle began in.
void IndexScene::BattleBack() {
  const auto screen = Data::getInstance().LastOpenLayer;
  if (!screen) return;
  skeleton_button.at(keyOf(*screen))
      .func(screen == ReturnScreen::army ? std::optional(kCityFightTab) : std::nullopt);
}

void IndexScene::onFrame(Seconds) {
  // The watch pauses while a notice shows, so a notice by itself does not hide the hub.
  if (Data::getInstance().Status != GameStatus::Hub || NoticLayerWidget::getLayer()) return;
  // The loading screen was counted too, and goes soon after.
  const int childCount = parent()->childCount();
  int& entryCount = *gameContext().get<EntryCount>().value;
  // Say the count was 3 with the loading screen. Once that leaves, the minimum becomes 2, and a
  // screen opened later makes 3 again, which now reads as covered.
  entryCount = std::min(entryCount, childCount);
  if (m_watching) watch(childCount, entryCount);
}

void IndexScene::watch(int childCount, int entryCount) {
  if (childCount > entryCount) {
    cover(childCount);
  } else if (m_covered) {
    uncover(childCount);
  }
  NoticLayerWidgetMgr& queue = NoticLayerWidgetMgr::getInstance();
  if (queue.getIfCheckGuideWhenOver() && queue.getNoticLayerWidgetOver()) {
    checkGuide();
    queue.setIfCheckGuideWhenOver(false);
  }
}

void IndexScene::cover(int childCount) {
  // The activity screen is looked at when the count changes, even if the hub is already covered;
  // the lines after the next one run just once per covering.
  if (std::exchange(m_nowLayerCount, childCount) != childCount) addListenActivityLayer(childCount);
  if (std::exchange(m_covered, true)) return;
  if (!Data::getInstance().IndexNotHideLayerStatus) setVisible(false);
  if (m_street->isHeroWalking()) m_street->stopHeroAction();
}

void IndexScene::uncover(int childCount) {
  m_covered = false;
  m_nowLayerCount = childCount;
  Data::getInstance().resetBattleBackLayer();
  m_street->updateHeroLv();
  updateHeroEquip();
  setVisible(true);
  checkGuide();
  sendMilPower();
}

void IndexScene::addListenActivityLayer(int childCount) {
  Node* screen = parent()->childByName("ActivityLayer");
  if (!screen) return;
  // The count at which this screen was first seen is its base. Seen at 3, it is hidden shortly
  // after the count becomes 4 and shown again when the count is back at 3. A newly opened one is
  // another node and gets a new base.
  if (m_activity.screen != screen) m_activity = {screen, childCount};

  if (childCount == m_activity.childCount) {
    if (std::exchange(m_activity.hidden, false)) screen->setVisible(true);
  } else if (!NavigationMgr::getOpenLevelLayer()) {
    m_activity.hidden = true;
    performWithDelay(
        *this,
        [this] {
          // Both are checked again after the delay, as the overlay may have closed or the screen
          // may have gone in the meantime.
          if (m_activity.hidden && m_activity.screen) m_activity.screen->setVisible(false);
        },
        kActivityHideDelay);
  }
}

void IndexScene::checkGuide() {
  if (!NoticLayerWidgetMgr::getInstance().getIfNewGuideShowNow()) HubSignals::getInstance().checkGuide.emit();
}

void IndexScene::addOpenLevelNotic() {
  for (const auto& feature : OpenLevelNoticData::getInstance().OpenSystem) {
    if (feature.State != OPEN_STATE::WILL_NOTIC) continue;
    Data::getInstance().LastOpenLayer.reset();
    // `announce` returning false means that the general pop-up is used for this feature.
    if (!NewPartnerLayer::announce(feature.Id)) OpenLevelLayer::create(feature.Id);
    NoticLayerWidgetMgr::getInstance().setIfCheckGuideWhenOver(true);
  }
}

void IndexScene::refreshDownBtnStateById(OPEN_LEVEL_TAG id, bool visible) {
  m_buttons->showFeature(id, visible);
}

void IndexScene::updateHeroEquip() {
  // Taking the flag back rebuilds the hero once, however many equipment events came in.
  if (std::exchange(m_isChange, false)) m_street->rebuildHero();
}

}  // namespace dusk
