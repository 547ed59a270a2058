/*
 * Exercises the shops, the crediting of payments and the gifts that payments unlock. Purchases and
 * claims go in as the player's commands, while a payment goes to the dispatcher as a signed notice
 * for an order that a command created before. Tests write balances, rank or VIP level straight
 * into the player's record, run the commands, and compare the record or the error code afterwards.
 */
#include <gmock/gmock.h>

#include "rules/protocol/PaymentNotice.h"
#include "rules/protocol/commands/Daily.h"
#include "rules/protocol/commands/Recharge.h"
#include "rules/protocol/commands/Shop.h"
#include "server/model/DailyRecords.h"
#include "server/model/Shopping.h"
#include "server/model/Titles.h"
#include "support/ServerTest.h"
#include "support/Stock.h"

namespace dusk::test {
namespace {

using enum ErrorCode;
using server::Call;

class ShopCommands : public ServerTest {
 protected:
  // Replaces the balances instead of adding to them, so a call that leaves out the score sets it
  // to 0.
  void setMoney(int silver, int gold, int score = 0) {
    edit([=](Call& call) {
      UserRecord& user = call.player().user();
      std::tie(user.Coin, user.Gold, user.Score) = std::tuple(silver, gold, score);
    });
  }
  UserRecord user() { return character().User; }
  ShopItemRecord offer(ShopType type, int id) {
    for (const ShopItemRecord& item : send(GetShop{type}).ItemList)
      if (item.SId == id) return item;
    // A missing offer marks the test as failed but doesn't stop it; the caller goes on with an
    // empty record.
    ADD_FAILURE() << "no offer " << id;
    return {};
  }
  template <class R>
  R record() {
    R copy;
    // The record is copied inside the edit, so the result is a snapshot that later commands leave
    // unchanged.
    edit([&](Call& call) { copy = call.record<R>(); });
    return copy;
  }

  // What the payment provider tells the server; signed with its key unless given another.
  std::optional<ErrorCode> settle(PaymentNotice notice, std::optional<std::string> key = {}) {
    // Signing comes last, over whatever the caller changed, so an altered notice still has a valid
    // signature and is refused for its contents. The notice is a copy, and the caller's own stays
    // as it was.
    notice.sign(key.value_or(providerKey));
    return ReplyEnvelope::fromBody(dispatcher->settle(notice.toPayload())).error();
  }
  // Creates the order for the player logged in now and fills in the matching payer and price. The
  // notice is still unsigned; `settle` does that.
  PaymentNotice paidOrder(int package) {
    const std::string order = send(CreateOrder{package}).OrderId;
    return {.OrderId = order, .Uid = user().UId, .Rmb = tables().Recharge.at(package).Rmb, .At = now};
  }
  const JsonMgr& tables() {
    // The tables are loaded on the first call and kept for the rest of the test, so tests without
    // a paid order don't load them here.
    if (!m_tables) {
      m_tables = std::make_unique<JsonMgr>(contentDir() / "src/json");
      m_tables->create();
    }
    return *m_tables;
  }

 private:
  std::unique_ptr<JsonMgr> m_tables;
};

TEST_F(ShopCommands, EachShopSellsForItsOwnCurrencyAndRefusesAShortBalance) {
  const struct {
    ShopType type;
    int id;
    ErrorCode shortage;
  } cases[] = {
      {ShopType::GOLD, 1, GoldShort}, {ShopType::SILVER, 1, SilverShort}, {ShopType::SCORE, 1, ScoreShort}};
  for (const auto& [type, id, shortage] : cases) {
    const ShopItemRecord item = offer(type, id);
    // Each balance holds twice the price, 6 * Num in all. Buying two takes 2 * Num from one of
    // them, which leaves 4 * Num and an empty balance that can't pay for one more.
    setMoney(2 * item.Num, 2 * item.Num, 2 * item.Num);
    edit(emptyBag);
    const RewardReply reply = send(BuyGoods{type, id, 2});
    EXPECT_EQ(reply.goods().back().ItemId, item.ItemId);
    EXPECT_EQ(reply.goods().back().Num, 2 * item.ItemNum);
    const UserRecord after = user();
    EXPECT_EQ(after.Gold + after.Coin + after.Score, 4 * item.Num) << "only one balance pays";
    EXPECT_EQ(refusal(BuyGoods{type, id, 1}), shortage);
  }
  // The gold purchase of two pieces counts once, and the refused one after it adds nothing.
  EXPECT_EQ(record<server::Activeness>().Counts[static_cast<int>(Activity::GoldSpent)].Count, 1)
      << "only the gold shop earns activeness";
  EXPECT_EQ(refusal(BuyGoods{ShopType::GOLD, 1, 0}), BadParameters);
  EXPECT_EQ(refusal(BuyGoods{ShopType::GOLD, 999, 1}), BadParameters);
}

TEST_F(ShopCommands, ARankedOfferNeedsTheRankAndATimedOneTellsItsLifetime) {
  ShopItemRecord ranked;
  for (const ShopItemRecord& item : send(GetShop{ShopType::SCORE}).ItemList)
    if (item.Rank == 2) ranked = item;
  // Without a match `ranked` would keep its defaults and the rest would test nothing, so the test
  // stops here.
  ASSERT_EQ(ranked.Rank, 2);
  EXPECT_GT(ranked.Time, 0) << "costumes of the score shop wear out";
  setMoney(0, 0, ranked.Num);
  // The score already covers the price, so the rank, one below the offer's, is what the refusal is
  // about.
  edit([](Call& call) { call.player().user().RankId = 1; });
  EXPECT_EQ(refusal(BuyGoods{ShopType::SCORE, ranked.SId, 1}), RankTooLow);
  edit([](Call& call) { call.player().user().RankId = 2; });
  send(BuyGoods{ShopType::SCORE, ranked.SId, 1});
  EXPECT_EQ(user().Score, 0);
}

TEST_F(ShopCommands, TheLimitedShopSellsThreeADayAndAgainTheNextDay) {
  setMoney(0, 10'000);
  send(BuyGoods{ShopType::LIMIT, 1, 2});
  // Two sold and two more would make four. The refusal uses up nothing, since the third piece can
  // still be bought.
  EXPECT_EQ(refusal(BuyGoods{ShopType::LIMIT, 1, 2}), DailyLimitReached);
  send(BuyGoods{ShopType::LIMIT, 1, 1});
  // Offer 2 sells its own three after offer 1 is used up: the limit counts per offer, not for the
  // whole shop.
  send(BuyGoods{ShopType::LIMIT, 2, 3});
  EXPECT_EQ(refusal(BuyGoods{ShopType::LIMIT, 1, 1}), DailyLimitReached);
  now += server::Calendar::kDay;
  send(BuyGoods{ShopType::LIMIT, 1, 3});
}

TEST_F(ShopCommands, APaidOrderIsCreditedOnceWithGoldVipAndTheFirstRecharge) {
  EXPECT_EQ(user().FirstRecharge, FirstRechargeState::NotRecharged);
  setMoney(0, 0);
  const PaymentNotice first = paidOrder(2);  // 310 gold for 30 yuan
  EXPECT_EQ(settle(first), std::nullopt);
  // The same notice delivered again is answered with OrderPaid, and the balance below shows a
  // single credit.
  EXPECT_EQ(settle(first), OrderPaid);
  UserRecord after = user();
  EXPECT_EQ(after.Gold, 310);
  EXPECT_EQ(after.RmbGold, 310);
  EXPECT_EQ(after.Vip, 3);
  EXPECT_EQ(after.FirstRecharge, FirstRechargeState::Unclaimed);
  EXPECT_EQ(record<server::TitleRecord>().YuanPaid, 30);

  send(ClaimFirstRecharge{});
  EXPECT_EQ(settle(paidOrder(1)), std::nullopt);
  after = user();
  // RmbGold adds up over payments: 310 from the first and 60 from this one.
  EXPECT_EQ(after.RmbGold, 370);
  EXPECT_EQ(after.FirstRecharge, FirstRechargeState::Claimed) << "a later payment leaves the claim alone";
}

TEST_F(ShopCommands, OnlyTheProviderCreditsAndOnlyTheOrdersOfThePayer) {
  const PaymentNotice notice = paidOrder(6);
  const UserRecord before = user();
  EXPECT_EQ(settle(notice, std::string(kDefaultSignKey)), General) << "the clients' key signs no payment";
  EXPECT_EQ(settle(notice, "guessed"), General);
  PaymentNotice forged = notice;
  forged.Rmb = 1;
  EXPECT_EQ(settle(forged), BadParameters) << "paid at another price";
  forged = notice;
  forged.Uid = before.UId + 1;
  EXPECT_EQ(settle(forged), OrderForeign);
  // Ids that are broken in form and ids that merely match no order get the same answer.
  for (const char* unknown : {"", "x", "1-1", "99999-1-0", "1-77-0"}) {
    forged.OrderId = unknown;
    EXPECT_EQ(settle(forged), OrderUnknown) << unknown;
  }
  forged = notice;
  // Turns a final '0' into '1' and anything else into '0', so the last character is sure to
  // differ.
  forged.OrderId.back() = forged.OrderId.back() == '0' ? '1' : '0';
  EXPECT_EQ(settle(forged), OrderUnknown) << "the tag is part of the id";
  EXPECT_EQ(user().Gold, before.Gold);
  EXPECT_EQ(user().RmbGold, 0);
  EXPECT_EQ(ReplyEnvelope::fromBody(dispatcher->settle("not base64")).error(), BadParameters);

  // A server that was given no provider key credits nothing at all.
  providerKey.clear();
  restartServer();
  EXPECT_EQ(settle(notice, ""), General);
  EXPECT_EQ(settle(notice, "provider of this test"), General);
  EXPECT_EQ(user().RmbGold, 0);
}

TEST_F(ShopCommands, VipGiftsArePaidOnceAndOnlyUpToThePlayersLevel) {
  edit([](Call& call) { call.player().user().Vip = 3; });
  for (int level = 1; level <= 3; ++level) {
    EXPECT_FALSE(send(ClaimVipGift{level}).goods().empty());
    EXPECT_EQ(refusal(ClaimVipGift{level}), GiftClaimed);
  }
  // Level 4 is a gift out of this player's reach, while 0 and 11 are refused as bad parameters.
  EXPECT_EQ(refusal(ClaimVipGift{4}), VipTooLow);
  EXPECT_EQ(refusal(ClaimVipGift{0}), BadParameters);
  EXPECT_EQ(refusal(ClaimVipGift{11}), BadParameters);
  EXPECT_THAT(user().VipAward, testing::ElementsAre(1, 2, 3));
}

TEST_F(ShopCommands, TheFirstRechargeRewardWaitsForAPaymentAndIsClaimedOnce) {
  // The three answers follow the state of the reward: nothing paid yet, paid and waiting, then
  // claimed.
  EXPECT_EQ(refusal(ClaimFirstRecharge{}), FirstRechargeMissing);
  EXPECT_EQ(settle(paidOrder(1)), std::nullopt);
  const RewardReply reward = send(ClaimFirstRecharge{});
  EXPECT_FALSE(reward.goods().empty());
  EXPECT_EQ(refusal(ClaimFirstRecharge{}), FirstRewardClaimed);
}

}  // namespace
}  // namespace dusk::test
