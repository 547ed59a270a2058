/*
 * Connects the hub to requests and player changes from elsewhere. Requests to open a screen end in
 * jump, which passes them to the navigator, while money, level and gear changes refresh the parts
 * of the hub that show them.
 */
#include "app/wiring/Topics.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/scene/IndexHelper.h"
#include "hub/scene/IndexScene.h"
#include "player/PlayerSignals.h"
#include "ui/dialog/RechargeOffer.h"

namespace dusk {
namespace {

void jump(FuncType id, const ScreenArgs& args) { NavigationMgr::getInstance().jumpToLayer(id, args); }

// Each currency has the screen in which it is got.
void openMoneySource(MoneyButton button) {
  // The buttons count from 1, hence the subtraction: 1 gives Vip, 2 gives Shop and 3 gives Pvp. A
  // new button needs an entry here at the matching place.
  constexpr FuncType kSources[] = {FuncType::Vip, FuncType::Shop, FuncType::Pvp};
  jump(kSources[static_cast<int>(button) - 1], {});
}

// The Vip screen takes over the z-order of the offer that was accepted, and keepOpen goes along in
// the arguments.
void openRecharge(std::optional<int> zOrder) { jump(FuncType::Vip, {.keepOpen = true, .zOrder = zOrder}); }

void showExpiredGoods() {
  // Gear can run out while no hub is up; the power is still updated then.
  if (IndexScene* hub = IndexScene::getLayer()) hub->updateHeroEquip();
  IndexHelper::updateUserZhanLi();
}

}  // namespace

void wireHub(Game& game) {
  upcalls().openHub.connect(game, IndexScene::create);
  upcalls().accountRefreshed.connect(game, IndexHelper::updateTopBar);
  upcalls().moneyBarBuilt.connect(game, IndexHelper::setTopMoneyNode);
  upcalls().moneyAddTapped.connect(game, openMoneySource);

  PlayerSignals& player = PlayerSignals::getInstance();
  player.moneyChanged.connect(game, IndexHelper::updateMoney);
  player.userLevelChanged.connect(game, IndexHelper::updateUserLv);
  player.userLevelChanged.connect(game, IndexHelper::updateUserExp);
  player.leadGoodsExpired.connect(game, showExpiredGoods);

  RechargeOffer::getInstance().accepted.connect(game, openRecharge);
  ScreenRequests::getInstance().open.connect(game, jump);
}

}  // namespace dusk
