/*
 * Pushes values from the player's record into the hub's widgets. The top bar's widgets are reached
 * through a lookup that gives null unless the game status is Hub and a hub exists, so callers need
 * not check first. Money goes to a list of registered bars instead, which lets screens outside the
 * top bar take part. Scroll notices are queued even when there is no hub to show them.
 */
#include "hub/scene/IndexHelper.h"

#include <fmt/format.h>

#include "core/state/Data.h"
#include "engine/layout/Layout.h"
#include "engine/widget/AtlasText.h"
#include "engine/widget/Text.h"
#include "hub/scene/IndexScene.h"
#include "hub/scene/Ticker.h"
#include "player/PlayMgr.h"
#include "player/items/DisplayTexts.h"

namespace dusk::IndexHelper {
namespace {

constexpr float kWanGap = 15;  // from the last digit to the centre of the ten-thousands sign

struct MoneyBars {
  std::vector<Handle<Node>> roots;
};

IndexScene* liveHub() {
  return Data::getInstance().Status == GameStatus::Hub ? IndexScene::getLayer() : nullptr;
}

template <class T>
T* topBarWidget(std::string_view name) {
  IndexScene* hub = liveHub();
  return hub ? &hub->layout().get("Panel_top_head").get<T>(name) : nullptr;
}

template <class T>
void showInTopBar(std::string_view name, const std::string& text) {
  if (T* widget = topBarWidget<T>(name); widget && widget->text() != text) widget->setText(text);
}

const UserRecord& user() { return Data::getInstance().userList; }

void fillMoneyBar(Node& root) {
  getWidget<Text>(root, "Text_num1").setNumber(user().Gold);
  getWidget<Text>(root, "Text_num2").setNumber(user().Coin);
  getWidget<Text>(root, "Text_num3").setNumber(user().Score);
}

}  // namespace

void setTopMoneyNode(Node& barRoot) {
  auto& roots = gameContext().get<MoneyBars>().roots;
  // Handles of bars that are gone equal null. Dropping them at each registration keeps the list
  // from growing with every screen opened.
  std::erase(roots, nullptr);
  roots.emplace_back(&barRoot);
  fillMoneyBar(barRoot);
}

void updateMoney() {
  if (Data::getInstance().Status != GameStatus::Hub) return;
  for (const Handle<Node>& root : gameContext().get<MoneyBars>().roots) {
    // A bar may have gone since the last registration, so its handle can be null here.
    if (root) fillMoneyBar(*root);
  }
}

void updateUserName() { showInTopBar<Text>("Text_name", user().Name); }

void updateUserLv() { showInTopBar<Text>("Text_userLv", fmt::format("Lv.{}", user().Lv)); }

void updateUserVip() { showInTopBar<AtlasText>("AtlasLabel_vip", std::to_string(user().Vip)); }

void updateUserZhanLi() {
  AtlasText* digits = topBarWidget<AtlasText>("milPower_AtlasLabel");
  if (!digits) return;
  const auto power = DataHelper::convertNum(PlayMgr::getInstance().getPlayerMilPower());
  digits->setNumber(power.number);
  Widget& wan = digits->get("wan_Image");
  wan.setVisible(power.shortened);
  // The sign follows the width of the digits, so it is placed after `setNumber`. With digits 80
  // wide its centre lies at x 95.
  wan.setPositionX(digits->contentSize().width + kWanGap);
}

void updateUserExp() {
  if (IndexScene* hub = liveHub()) createExpSprite(*hub);
}

void updateTopBar() {
  updateMoney();
  updateUserLv();
  updateUserName();
  updateUserVip();
  updateUserZhanLi();
  updateUserExp();
}

void getScrollNotice(const std::vector<ScrollNotice>& notices) {
  int& newestId = Data::getInstance().NoticesScrollId;
  for (const ScrollNotice& notice : notices) {
    // `sendMilPower` reports this id to the server. The maximum keeps a lower id from setting it
    // back: from 4, notices 7 and 5 leave 7.
    newestId = std::max(newestId, notice.Id);
    PlayMgr::getInstance().addNewNotices(notice);
  }
  if (IndexScene* hub = IndexScene::getLayer()) Ticker::createScrollNotice(*hub);
}

}  // namespace dusk::IndexHelper
