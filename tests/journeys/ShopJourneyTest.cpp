// The shop, the recharge screen with the simulated payment, the VIP gifts and the first-recharge reward, by
// touch. Every journey ends by logging in again and finding what the screens showed.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "BattleJourney.h"
#include "pilot/Sight.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/protocol/commands/Account.h"
#include "rules/protocol/commands/Recharge.h"
#include "rules/protocol/commands/Shop.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

using DataHelper::countOwned;
using server::Call;

// Steps go in through the pilot's touches, and results are read from the client's own data, the
// screen and the requests that were sent. A test that compares states takes `standing` first,
// because a login loads the data afresh.
class ShopJourney : public BattleJourney {
 protected:
  // The built-in second lets the screen settle before the next check. Where a second is too much,
  // the tests call `play` directly.
  void tap(std::string_view target) { play({fmt::format("tap {}", target), "wait 1"}); }
  // Given to `arrive`, it makes the hub show Button_vip in place of firstPay_Button, so journeys
  // that start from the VIP button need it.
  static void claimed(Call& call) { call.player().user().FirstRecharge = FirstRechargeState::Claimed; }
  static auto withGold(int gold) {
    return [gold](Call& call) { call.player().user().Gold = gold; };
  }
  // Pays for a package on the recharge screen through the simulated platform.
  void pay(int package) {
    // The package's number is part of the button's name, so `pay(1)` taps Button_1.
    tap(fmt::format("Button_{}", package));
    EXPECT_TRUE(sees("\"平台支付\""));
    play({"tap hostConfirm_Button", "wait 2"});
  }

  // What the player owns and is: the purse, the VIP standing and every goods.
  static std::vector<std::string> standing() {
    const UserRecord& user = Data::getInstance().getUserData();
    std::vector<std::string> lines{fmt::format(
        "silver {} gold {} score {}, vip {} of {} gifts {}, first {}", user.Coin, user.Gold, user.Score,
        user.Vip, user.RmbGold, fmt::join(user.VipAward, ","), static_cast<int>(user.FirstRecharge))};
    // Goods with a count of zero are left out, so an entry that is used up but still in the pack
    // equals one that is absent after the login.
    for (const auto& [id, goods] : PlayMgr::getInstance().getPack()) {
      if (goods.Num > 0) lines.push_back(fmt::format("{}: {} x{}", id, goods.ItemId, goods.Num));
    }
    return lines;
  }
  void expectSameAfterLogin() {
    // Taken as strings before the login, so the later change of the client's data cannot reach it.
    const std::vector<std::string> before = standing();
    loginAgain();
    EXPECT_THAT(standing(), testing::ElementsAreArray(before));
  }
  static std::string text(std::string_view name) {
    // A name that is not on screen gives an empty text instead of a null access, so a comparison
    // with an expected text fails normally.
    const Node* found = pilot::findOnScreen(pilot::Arguments(name).target("a name"));
    return found ? pilot::textOf(*found) : "";
  }
};

TEST_F(ShopJourney, TwoOfAnOfferAreBoughtAndTheBalanceAndThePackShowIt) {
  arrive(30, withGold(100));
  tap("Button_shop");
  // The expected price and amount come from the reply that the client itself received, so the test
  // holds for whatever offer stands first. `at(0)` throws if the shop was never asked for.
  const ShopItemRecord offer =
      wire::decode<GetShop::Reply>(sent(GetShop::kCommand).at(0).reply->P).ItemList.at(0);
  const int held = countOwned(offer.ItemId);
  play({"tap CommodityCell1_Image", "wait 0.5", "tap add_Button"});
  // One add_Button tap raises the amount from one to two, so the panel must show twice the price
  // before anything is confirmed. At a price of 10 it shows 20, and 80 of the 100 gold remain.
  EXPECT_EQ(text("needMoney_Text"), std::to_string(2 * offer.Num));
  play({"tap confirm_Button", "until \"购买成功\" 3", "wait 0.5"});
  EXPECT_EQ(Data::getInstance().getGoldNum(), 100 - 2 * offer.Num);
  EXPECT_EQ(countOwned(offer.ItemId), held + 2 * offer.ItemNum);
  EXPECT_EQ(text("Text_num1"), std::to_string(100 - 2 * offer.Num));

  // The offers stay for the rest of the login.
  play({"tap Button_return", "wait 1"});
  tap("Button_shop");
  // Still the one request from the first opening: the second opening shows the offers the client
  // already holds.
  EXPECT_EQ(sent(GetShop::kCommand).size(), 1u);
  EXPECT_TRUE(sees("CommodityCell1_Image"));
  expectSameAfterLogin();
}

TEST_F(ShopJourney, ARankOrAPurseTooSmallIsRefusedBeforeAnythingIsSent) {
  arrive(30, [](Call& call) {
    UserRecord& user = call.player().user();
    // The order matters: one gold, no silver, rank 0.
    std::tie(user.Gold, user.Coin, user.RankId) = std::tuple(1, 0, 0);
  });
  tap("Button_shop");
  tap("scoreShop_Image");
  // The rank is checked on the tap of the offer itself, so the panel with add_Button never opens.
  // The silver and gold shortages below show only after confirm_Button.
  play({"tap CommodityCell7_Image", "until \"少尉方可购买\" 2"});
  EXPECT_FALSE(sees("add_Button"));

  tap("silverShop_Image");
  play(
      {"tap CommodityCell1_Image", "wait 0.5", "tap confirm_Button", "until \"消耗银币不足！\" 2", "wait 1"});
  tap("goldShop_Image");
  play({"tap CommodityCell5_Image", "wait 0.5", "tap confirm_Button", "until \"是否前往充值\" 2"});
  tap("cancel_Button");
  // Covers all three refusals at once: rank, silver and gold.
  EXPECT_TRUE(sent(BuyGoods::kCommand).empty());
  expectSameAfterLogin();
}

TEST_F(ShopJourney, AGoldShortageLeadsToTheFirstRechargeWhichIsPaidClaimedAndSwapsTheHubsButtons) {
  arrive(30, withGold(0));
  EXPECT_TRUE(sees("firstPay_Button"));
  EXPECT_FALSE(sees("Button_vip"));
  tap("Button_shop");
  play({"tap CommodityCell1_Image", "wait 0.5", "tap confirm_Button", "until \"是否前往充值\" 2"});
  tap("confirm_Button");
  EXPECT_TRUE(sees("FirstPayLayer"));
  tap("pay_Button");
  EXPECT_FALSE(sees("FirstPayLayer"));
  pay(1);
  // The cancelled payment below sends no GetUser at all, so this single one is the refresh that
  // follows a paid package.
  EXPECT_EQ(sent(GetUser::kCommand).size(), 1u);
  EXPECT_EQ(Data::getInstance().getGoldNum(), 60);
  EXPECT_EQ(Data::getInstance().getUserData().Vip, 1);

  // The recharge screen lies over the shop, so the first return uncovers the shop and the second
  // leads to the hub.
  tap("Button_return");
  EXPECT_TRUE(sees("ShopLayer")) << "the shop that asked stays open";
  tap("Button_return");
  tap("firstPay_Button");
  // The same pay_Button that led to the recharge screen before the payment now claims the reward.
  play({"tap pay_Button", "until \"确定\" 3", "wait 1"});
  EXPECT_EQ(sent(ClaimFirstRecharge::kCommand).size(), 1u);
  tap("confirm_Button");
  EXPECT_FALSE(sees("FirstPayLayer"));
  EXPECT_TRUE(sees("Button_vip"));
  EXPECT_FALSE(sees("firstPay_Button"));
  EXPECT_EQ(Data::getInstance().getUserData().FirstRecharge, FirstRechargeState::Claimed);
  expectSameAfterLogin();
  EXPECT_TRUE(sees("Button_vip"));
}

TEST_F(ShopJourney, PayingUpToVipThreeOpensItsGiftsEachClaimedOnce) {
  arrive(30, claimed);
  tap("Button_vip");
  pay(2);
  EXPECT_EQ(Data::getInstance().getUserData().Vip, 3);
  tap("Button_tequan");
  EXPECT_EQ(text("Text_top_3"), "VIP4");
  // The 310 that package 2 brings are enough for VIP 3 and count towards the 500 of VIP 4.
  EXPECT_EQ(text("Text_bar"), "310/500");

  // The page opens on the gift of VIP 3, the level just reached. Button_Change2 then leads to the
  // gift of VIP 2, which is still open.
  play({"tap Button_get", "until \"确定\" 3", "wait 1"});
  tap("confirm_Button");
  EXPECT_EQ(text("Button_get"), "已领取");
  tap("Button_Change2");
  EXPECT_EQ(text("Button_get"), "领取礼包");
  play({"tap Button_get", "until \"确定\" 3", "wait 1"});
  tap("confirm_Button");
  tap("Button_Change4");
  play({"tap Button_get", "until \"VIP等级不足，无法领取该礼包！\" 2"});
  // Two gifts were claimed; the attempt on VIP 4 was refused by the client and adds no request.
  EXPECT_EQ(sent(ClaimVipGift::kCommand).size(), 2u);
  tap("Button_Change3");
  EXPECT_EQ(text("Button_get"), "已领取");
  // The gift of level 3 was claimed before that of level 2, yet the record lists them in ascending
  // order.
  EXPECT_THAT(Data::getInstance().getUserData().VipAward, testing::ElementsAre(2, 3));
  expectSameAfterLogin();
}

// A refresh that set off before the payment was settled, and whose answer comes after, shows no new gold.
TEST_F(ShopJourney, ARefreshThatLeftBeforeThePaymentDoesNotHideItsGold) {
  useFaultyNetwork();
  arrive(30, claimed);
  tap("Button_vip");
  const int gold = Data::getInstance().getUserData().Gold;
  // `pay` is not used here, because the refresh has to set off between the opening of the payment
  // dialog and its confirmation.
  tap("Button_2");
  ASSERT_TRUE(sees("\"平台支付\""));
  // Set just before the refresh, so that it is the refresh whose answer is late. The long wait
  // after the confirmation lets both answers arrive before the gold is read.
  network->delayReply(3);
  Data::getInstance().getUserHttp();
  play({"tap hostConfirm_Button", "wait 8"});
  EXPECT_EQ(Data::getInstance().getUserData().Gold, gold + 310);
  EXPECT_FALSE(Data::getInstance().isPay);
  tap("Button_return");
  expectSameAfterLogin();
}

TEST_F(ShopJourney, ACancelledPaymentChangesNothing) {
  arrive(30, claimed);
  const std::vector<std::string> before = standing();
  tap("Button_vip");
  tap("Button_4");
  play({"tap hostCancel_Button", "wait 2"});
  // The refresh belongs to a completed payment, so a cancelled one must not ask for the user
  // either.
  EXPECT_TRUE(sent(GetUser::kCommand).empty());
  EXPECT_THAT(standing(), testing::ElementsAreArray(before));
  tap("Button_return");
  expectSameAfterLogin();
}

// A hero who has fallen, with a gold piece too few to revive him and no card.
class ShortOfGold : public ShopJourney {
 protected:
  // Leaves the recharge question open over the hidden revive dialog, with the countdown's last
  // number in `m_count`. Without the cards, gold is the only way to pay for the revival.
  void fallShortOfGold() {
    arrive(10, [](Call& call) {
      call.player().user().Gold = Revive::kGoldPrice - 1;
      if (server::Goods* cards = call.player().findInBag(item::kHeroReviveCard))
        call.player().take(cards->Id, cards->Num);
    });
    play("battle 1");
    hero().dead();
    play({"until ReLiveLayer", "wait 2.2"});
    // Read before the confirm tap, which takes the number off the screen.
    m_count = text("contDown_AtlasLabel");
    play({"tap confirm_Button", "until \"是否前往充值\" 2"});
    EXPECT_FALSE(sees("contDown_AtlasLabel")) << "it waits while the player is away";
  }

  // Back on the dialog, its number stands where it stopped and counts on.
  void expectTheCountdownGoesOn() {
    // Half a second is less than one count, so the number must still be the old one; the further
    // second below takes it down by exactly one.
    play("wait 0.5");
    ASSERT_TRUE(sees("contDown_AtlasLabel"));
    EXPECT_EQ(text("contDown_AtlasLabel"), m_count);
    play("wait 1");
    EXPECT_EQ(text("contDown_AtlasLabel"), std::to_string(std::stoi(m_count) - 1));
    // Kept for the next call, so a test can interrupt the countdown several times and check each
    // time from where it last stood.
    m_count = text("contDown_AtlasLabel");
  }

 private:
  std::string m_count;
};

TEST_F(ShortOfGold, TheReviveDialogCountsOnWhenTheRechargeIsDeclinedOrLeftUnpaid) {
  fallShortOfGold();
  // Played without the extra second of `tap`, which would let the number drop before
  // `expectTheCountdownGoesOn` compares it.
  play("tap \"取消\"");
  expectTheCountdownGoesOn();

  tap("confirm_Button");
  tap("\"确定\"");
  ASSERT_TRUE(sees("FirstPayLayer"));
  // Longer than several counts, so a countdown that ran on behind the recharge would show a lower
  // number afterwards.
  play("wait 3");
  EXPECT_FALSE(sees("contDown_AtlasLabel"));
  play("tap FirstPayLayer/close_Button");
  expectTheCountdownGoesOn();
  ASSERT_TRUE(pilot().waitUntil([this] { return !sees("ReLiveLayer"); }, 12)) << "it runs out in the end";
  EXPECT_TRUE(requests<Revive>().empty());
}

TEST_F(ShortOfGold, TheReviveDialogShortOfGoldIsPaidForAndRevivesWithTheNewGold) {
  fallShortOfGold();
  tap("confirm_Button");
  EXPECT_TRUE(sees("FirstPayLayer")) << "it lies over the battle";
  tap("pay_Button");
  // The recharge screen hides the battle, unlike the first-recharge layer, and the return must
  // make it visible again.
  EXPECT_FALSE(tools().getGameRoot()->isVisible());
  pay(1);
  EXPECT_EQ(Data::getInstance().getGoldNum(), Revive::kGoldPrice - 1 + 60);
  play("tap Button_return");
  expectTheCountdownGoesOn();
  EXPECT_TRUE(tools().getGameRoot()->isVisible());
  tap("confirm_Button");
  ASSERT_EQ(requests<Revive>().size(), 1u);
  EXPECT_EQ(requests<Revive>().front().IsItem, RevivePayment::Gold);
  await([] { return hero().isAlive(); }, 5);
  // One short of the price plus 60, less the price, leaves 59.
  EXPECT_EQ(Data::getInstance().getGoldNum(), 60 - 1);
  const std::vector<std::string> before = standing();
  loginAgain();
  EXPECT_THAT(standing(), testing::ElementsAreArray(before));
}

}  // namespace
}  // namespace dusk::test
