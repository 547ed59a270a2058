/*
 * Opens boxes for a random weapon or piece of equipment, and trades items and silver for other
 * goods. Opening first checks for a free bag cell, pays the box's price, draws a quality by
 * weighted chance and then picks evenly among the goods of that quality near the player's level.
 * Both requests need the arsenal to be unlocked, and both take their rules and prices from the
 * tables.
 */
#include "rules/protocol/commands/Arsenal.h"

#include <array>
#include <numeric>

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"

namespace dusk::server {
namespace {

// Any other Type is treated as a weapon box, both in isBoxed and in goodsOf; the two must agree,
// or the bag checked for room would not be the one that receives the goods.
constexpr int kEquipBoxes = 1;

// Of the box's four qualities, one by its chances.
int drawQuality(Call& call, const ArsenalRow& box) {
  const std::array<std::pair<int, int>, 4> odds{{{box.Quality1, box.Probability1},
                                                 {box.Quality2, box.Probability2},
                                                 {box.Quality3, box.Probability3},
                                                 {box.Quality4, box.Probability4}}};
  const int total =
      std::accumulate(odds.begin(), odds.end(), 0, [](int sum, auto odd) { return sum + odd.second; });
  // The chances are weights and need not add up to 100. With 50, 30, 15 and 5, a roll of 60
  // becomes 10 after the first and -20 after the second, so the second quality is drawn.
  int drawn = call.roll(1, total);
  for (const auto& [quality, chance] : odds) {
    if ((drawn -= chance) <= 0) return quality;
  }
  // A roll no higher than the total has already returned inside the loop.
  return odds.back().first;
}

// Weapons, or the four pieces of a suit that never expire: neither costumes nor vehicles come from a box.
bool isBoxed(const ArsenalRow& box, const EquipRow& item) {
  if (box.Type != kEquipBoxes) return item.Type == GoodsType::WEAPON;
  return item.Type == GoodsType::EQUIP && item.Time == -1 &&
         item.SubType >= static_cast<int>(EQUIP_TYPE::HELMET) &&
         item.SubType <= static_cast<int>(EQUIP_TYPE::SHOE);
}

// Goods of the drawn quality from the player's level down to `Rank` levels below it.
const EquipRow& drawGoods(Call& call, const ArsenalRow& box, int playerLevel) {
  // At level 30 with a Rank of 5, goods from level 25 to 30 fit, both ends included.
  const int quality = drawQuality(call, box);
  std::vector<const EquipRow*> fits;
  for (const EquipRow& item : call.tables.Equip) {
    if (isBoxed(box, item) && item.Quality == quality && item.Lv <= playerLevel &&
        item.Lv >= playerLevel - box.Rank)
      fits.push_back(&item);
  }
  require(!fits.empty(), ErrorCode::General);
  return *fits[call.roll(0, static_cast<int>(fits.size()) - 1)];
}

GoodsType goodsOf(const ArsenalRow& box) {
  return box.Type == kEquipBoxes ? GoodsType::EQUIP : GoodsType::WEAPON;
}

OpenArsenalBox::Reply openBox(Call& call, const OpenArsenalBox& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::ARSENAL));
  const ArsenalRow& box = required(call.tables.Arsenal.find(request.Id));
  const GoodsType type = goodsOf(box);
  // Only the bag for this kind of goods matters, and a full one is refused before the price is
  // paid.
  require(player.cellsUsed(type) < player.capacity(type),
          type == GoodsType::WEAPON ? ErrorCode::WeaponBagFullForNew : ErrorCode::EquipBagFullForNew);
  player.spend(box.ItemId, box.Num);
  const EquipRow& goods = drawGoods(call, box, player.user().Lv);
  return {player.grant(goods.Id, 1).front()};
}

ExchangeBoxes::Reply exchangeBoxes(Call& call, const ExchangeBoxes& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::ARSENAL));
  const ExchangeRow& trade = required(call.tables.Exchange.find(request.Id));
  player.spend(trade.NeedItem, trade.NeedNum);
  player.spend(item::kSilver, trade.Silver);
  player.grant(trade.ExItem, trade.ExNum);

  ExchangeBoxes::Reply reply{.Coin = player.held(item::kSilver)};
  // NewItems lists every arsenal box the player now holds, with those he had before the trade, and
  // leaves out other goods.
  for (const PackRow& row : player.packRows()) {
    if (isArsenalBox(row.ItemId)) reply.NewItems.push_back(row);
  }
  return reply;
}

}  // namespace

void addArsenalFeature(Handlers& handlers) {
  handlers.add(openBox);
  handlers.add(exchangeBoxes);
}

}  // namespace dusk::server
