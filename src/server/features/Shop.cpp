/*
 * Lists the offers of a shop and sells them. getShop shows every row of the requested type, and
 * buyGoods checks rank and daily limit before it takes the price and grants the goods.
 */
#include "rules/protocol/commands/Shop.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/Shopping.h"

namespace dusk::server {
namespace {

constexpr int kMostPurchases = 999;  // as the amount chooser counts
// Serves both the rank and the daily limit of an offer.
constexpr int kNoLimit = -1;
// Makes one key from shop and offer: shop 2, offer 15 gives 2015. Offer ids must stay below 1000,
// or the keys of two shops would meet.
constexpr int kOffersPerShop = 1000;

const ShopRow* findOffer(const JsonMgr& tables, ShopType type, int offer) {
  return tables.Shop.findIf(
      [&](const ShopRow& row) { return row.Type == static_cast<int>(type) && row.SId == offer; });
}

GetShop::Reply getShop(Call& call, const GetShop& request) {
  GetShop::Reply reply;
  for (const ShopRow& row : call.tables.Shop) {
    if (row.Type != static_cast<int>(request.Type)) continue;
    const EquipRow* goods = call.tables.Equip.find(row.ItemId);
    reply.ItemList.push_back({.SId = row.SId,
                              .ItemId = row.ItemId,
                              .ItemNum = row.ItemNum,
                              .Num = row.Num,
                              .Rank = row.Rank,
                              .Time = goods && goods->Time > 0 ? goods->Time : -1});
  }
  return reply;
}

RewardReply buyGoods(Call& call, const BuyGoods& request) {
  require(request.Num >= 1 && request.Num <= kMostPurchases);
  const ShopRow& offer = required(findOffer(call.tables, request.Type, request.SId));
  Player player = call.player();
  require(offer.Rank == kNoLimit || player.user().RankId >= offer.Rank, ErrorCode::RankTooLow);
  if (offer.BuyNum != kNoLimit) {
    // A reference into the record, so the addition below is stored. With a limit of 5 and 3 bought
    // today, 2 more pass and 3 are refused.
    int& bought =
        call.record<ShopRecord>().Bought[offer.Type * kOffersPerShop + offer.SId].at(call.calendar().day());
    require(bought + request.Num <= offer.BuyNum, ErrorCode::DailyLimitReached);
    bought += request.Num;
  }
  std::vector<PackRow> goods;
  // Widened before multiplying, because a price of 5,000,000 times 999 exceeds 32 bits. If the
  // spending answers a changed stack, its row joins the reply.
  if (const auto stack = player.spend(offer.MoneyType, std::int64_t{offer.Num} * request.Num)) {
    goods.push_back(*stack);
  }
  mergeRows(goods, player.grant(offer.ItemId, offer.ItemNum * request.Num));
  // Gold spent in a shop is one of the day's deeds that earn activeness.
  if (offer.MoneyType == item::kGold) countActivity(call, Activity::GoldSpent);
  return {player.balances(), goods};
}

}  // namespace

void addShopFeature(Handlers& handlers) {
  handlers.add(getShop);
  handlers.add(buyGoods);
}

}  // namespace dusk::server
