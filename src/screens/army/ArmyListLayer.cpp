/*
 * Shows the ranking of armies to a player who has none and lets him apply to one or found his own.
 * The constructor gives the rows of the listing to `ArmyRanking`, which does the paging and calls
 * back with a row's index when its button is tapped. Founding runs from `create`, which opens the
 * name dialog, to `found`, which checks the conditions and sends the request. Both requests change
 * the screen only once their reply is in.
 */
#include "screens/army/ArmyListLayer.h"

#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "engine/widget/Widgets.h"
#include "hub/navigation/NavigationMgr.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "screens/army/ArmyLayerHelper.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/screen/CostCheck.h"

namespace dusk {

// The base class is built first, so the widgets that `get` hands to `m_ranking` already exist. A
// listing without a `State` counts as "may not apply", and `apply` then refuses each row.
ArmyListLayer::ArmyListLayer(const ArmyListing& listing)
    : FeatureScreen(FullScreen{.name = "ArmyListLayer",
                               .layout = "armyListLayer.csb",
                               .title = "Pic_armyTitle_rankListLayer.png",
                               .panels = {{"up_Image", Side::Top}, {"ArmyListBg_Image", Side::Bottom}},
                               .sheets = {"interface/actionFile/rankEffectSheet.plist"}}),
      m_ranking({.panel = &get("ArmyListBg_Image"),
                 .previous = &get<Button>("left_Button"),
                 .next = &get<Button>("right_Button"),
                 .withApply = true,
                 .onApply = [this](int index) { apply(index); }}),
      m_state(listing.State.value_or(army::kMayNotApply)) {
  // Adding only stores the rows. Nothing is drawn until `onOpened` shows page 1, so this has to
  // come earlier.
  m_ranking.add(listing.List);
  ArmyLayerHelper::checkArmyId(false);
  auto& create = get<Button>("createArmy_Button");
  create.setZoomScale(-0.05f);
  create.onTap([this] { this->create(); });
}

void ArmyListLayer::onOpened() { m_ranking.showPage(1); }

// `index` counts from 1 over the whole ranking, not within the page: index 8 is `rows()[7]`, the
// second row of page 2.
void ArmyListLayer::apply(int index) {
  if (m_state != army::kMayApply) return showError(ErrorCode::AlreadyInArmy);
  const ArmyListRow& row = m_ranking.rows().at(static_cast<std::size_t>(index - 1));
  // `markApplied` sets this state to 1 after a successful request, so a second tap on the same row
  // ends here.
  if (row.State != 0) return showError(ErrorCode::AlreadyApplied);
  if (row.Num >= ArmyLayerHelper::capOf(row.Level)) return showError(ErrorCode::ArmyFull);
  // The callback keeps the index and not `row`: the rows sit in a vector that may move when a
  // further batch is appended, while an index stays right because rows are only added at the end.
  socketInit::create(ApplyToArmy{row.ArmyId}, *this, {.view = [this, index](const EmptyReply&) {
                       m_ranking.markApplied(index);
                       GameMgr::showAlertBar("已向该军队司令部发送请求，请耐心等待！");
                     }});
}

// The dialog only shows the conditions and colours them; it opens even when they are not met, and
// `found` does the refusing.
void ArmyListLayer::create() {
  const bool levelReached = PlayMgr::getInstance().getPlayerLv() >= army::kFoundLevel;
  // One stone replaces the gold price. The answer is taken once and handed on to `found`, so the
  // condition shown and the check made later follow the same way of paying.
  const bool withStone = DataHelper::getGoodsInfoByItemId(item::kArmyStone).has_value();
  NoticInput input{.placeholder = "请输入军队名称，最长8个汉字。",
                   .need1 = NoticNeed{{"创建军队需要等级："},
                                      {std::to_string(army::kFoundLevel), TextColor::ofCost(levelReached)}}};
  if (withStone) {
    input.need2 = NoticNeed{{"创建军队需要军队魂石："}, {"1", TextColor::green}};
  } else {
    const bool goldEnough = Data::getInstance().getGoldNum() >= army::kFoundGold;
    input.need2 =
        NoticNeed{{"创建军队消耗金币："}, {std::to_string(army::kFoundGold), TextColor::ofCost(goldEnough)}};
  }
  // The dialog may be confirmed after this screen has gone, hence the handle: `found` runs only
  // while the screen still exists.
  NoticLayerWidget::createInputConfirm(
      input, {.onConfirm = [screen = Handle(this), withStone](const std::string& name) {
        if (screen) screen->found(name, withStone);
      }});
}

void ArmyListLayer::found(const std::string& name, bool withStone) {
  if (name.empty()) return GameMgr::showAlertBar("请输入军队名称！");
  if (PlayMgr::getInstance().getPlayerLv() < army::kFoundLevel) return showError(ErrorCode::ArmyNeedsLevel);
  // `withStone` skips the gold check altogether. Without a stone, too little gold ends the attempt
  // before anything is sent.
  if (!withStone && !DataHelper::checkIfGoldEnough(army::kFoundGold)) return;
  socketInit::create(FoundArmy{name}, *this,
                     {.model =
                          [withStone](const FoundArmy::Reply& reply) {
                            if (withStone) {
                              // The stone is looked up again because the pack may have changed
                              // while the request was under way; if it is no longer there, nothing
                              // is taken off.
                              if (const auto stone = DataHelper::getGoodsInfoByItemId(item::kArmyStone))
                                PlayMgr::getInstance().subPackNum(stone->Id, 1);
                            }
                            // The new balances go in before `updateMoney`, so that the refresh
                            // follows the change.
                            Data::getInstance().setUserData(Balances{reply.Coin, reply.Gold, {}});
                            IndexHelper::updateMoney();
                            // Chat and the hub learn of the army from the user record.
                            Data::getInstance().getUserHttp();
                          },
                      .view =
                          [this](const FoundArmy::Reply& reply) {
                            // This screen is for players without an army, so it closes before the
                            // army screen opens with the army from the reply.
                            close();
                            NavigationMgr::getInstance().jumpToLayer(FuncType::ArmyLayerOfArmy,
                                                                     {.payload = wire::encode(reply.MyArmy)});
                          }});
}

}  // namespace dusk
