/*
 * Sells bag cells and weapon slots through dialogs. A confirmed purchase is first checked against
 * what the player can pay, then sent to the server, and the model and the balances change only
 * when the reply arrives. The callbacks carry their own copies or shared state, so they need
 * neither the backpack screen nor the function that opened the dialog.
 */
#include "screens/backpack/Purchases.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/Data.h"
#include "hub/scene/IndexHelper.h"
#include "player/DataHelper.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "screens/backpack/model/BackpageDataParser.h"
#include "ui/dialog/NoticLayerWidget.h"
#include "ui/screen/CostCheck.h"

namespace dusk::Purchases {
namespace {

void takeBalances(const Balances& balances) {
  Data::getInstance().setUserData(balances);
  IndexHelper::updateMoney();
}

// The state of the dialog that sells bag cells. The player's jades are spent before any gold.
struct CellOffer {
  GoodsType kind;
  // Read once when the dialog opens; the later steps and the purchase all reckon with this amount.
  DataHelper::OwnedAmount jades;
  int count = 1;
  Handle<NoticDialog> dialog;

  // With 3 jades, 5 cells cost 3 jades and twice the row's Gold, while 2 cells cost 2 jades and no
  // gold.
  NoticAmounts amountsFor(int cells) const {
    const int jadesUsed = std::min(cells, jades.Num);
    return {.count = cells,
            .cost = (cells - jadesUsed) * bagRow(kind).Gold,
            .moneyHeld = Data::getInstance().getGoldNum(),
            .otherCost = jadesUsed};
  }

  // A step is either taken whole or refused with a notice. If Max is 100 and 98 cells are open,
  // the room is 2, so a step from 2 to 3 is refused, as is one from 1 to 0. A missing cell count
  // is taken as 0 open.
  void change(int step) {
    const int room = bagRow(kind).Max - Data::getInstance().getBoxNum(kind).value_or(0);
    if (count + step > room) return GameMgr::showAlertBar("已达到开启格子的上限！");
    if (count + step < 1) return GameMgr::showAlertBar("开启格子数量必须大于1！");
    count += step;
    if (dialog) dialog->updateAddAndSubType2(amountsFor(count));
  }

  // The price is worked out again from the number that the dialog confirms, not from `count`. Only
  // gold needs checking, since amountsFor() never asks for more jades than were held. The reply
  // handler copies the offer, so it does not depend on the dialog still being there. onBought runs
  // last, when the new cells are already in the model, and must not be empty.
  void buy(int cells, const std::function<void()>& onBought) const {
    const NoticAmounts price = amountsFor(cells);
    if (!checkCost({.gold = price.cost})) return;
    socketInit::create(BuyBagCells{kind, cells}, [*this, price, onBought](const BuyBagCells::Reply& reply) {
      BackpageDataParser::getInstance().openCells(kind, price.count);
      takeBalances(reply);
      BackpageDataParser::getInstance().usePropByIdAndNum(jades.Id, price.otherCost);
      onBought();
    });
  }
};

// The hero is looked up at confirmation, so the check uses the present level, and a hero who is
// not found ends the purchase. The price is in one currency: a row of 500 silver is checked as 500
// silver and 0 gold.
void buyWeaponSlot(int heroId, int slot, const WeaponSlotRow& price) {
  const HeroRecord* hero = PlayMgr::getInstance().getHeroIdData(heroId);
  if (!hero || !checkCost({.level = price.Lv,
                           .heroLevel = hero->Level,
                           .levelError = ErrorCode::WeaponSlotNeedsLevel,
                           .silver = price.ItemId == item::kSilver ? price.Num : 0,
                           .gold = price.ItemId == item::kGold ? price.Num : 0})) {
    return;
  }
  // The server counts slots from kWeaponPositionBase, while the model takes the plain slot number.
  socketInit::create(OpenWeaponSlot{heroId, kWeaponPositionBase + slot}, [=](const Balances& balances) {
    BackpageDataParser::getInstance().buyWeaponCellByPos(heroId, slot);
    takeBalances(balances);
  });
}

}  // namespace

void offerBagCells(GoodsType kind, std::function<void()> onBought) {
  // The dialog's callbacks share this one offer, which keeps it alive after the function returns
  // and lets each step see the count left by the last.
  const auto offer = std::make_shared<CellOffer>(
      CellOffer{kind, DataHelper::getGoodsInfoByItemId(item::kBagJade).value_or(DataHelper::OwnedAmount{})});
  offer->dialog = &NoticLayerWidget::createAddAndSubType2(
      {.desc = "请选择开启格子数量！",
       .costLabel = "消耗金币：",
       .amounts = offer->amountsFor(1),
       .otherCostLabel = "消耗鬼玉：",
       .otherHeld = offer->jades.Num,
       .onSub = [offer] { offer->change(-1); },
       .onAdd = [offer] { offer->change(1); }},
      {.onConfirm = [offer, onBought = std::move(onBought)](int cells) { offer->buy(cells, onBought); }});
}

// A slot without a price row opens no dialog. The confirm callback takes a copy of the row, so it
// holds no pointer into the table.
void offerWeaponSlot(int heroId, int slot) {
  const WeaponSlotRow* price = DataJsonHelper::getNeedItemInfoByWeaponPos(slot);
  if (!price) return;
  NoticLayerWidget::createChangeableWithType(
      NoticTextTemplate::UnlockNeeds,
      {{fmt::format("等级：{}    ", price->Lv), TextColor::green},
       {fmt::format("{}：{}", price->ItemId == item::kGold ? "金币" : "银币", price->Num),
        TextColor::yellow}},
      {.onConfirm = [heroId, slot, price = *price] { buyWeaponSlot(heroId, slot, price); }});
}

}  // namespace dusk::Purchases
