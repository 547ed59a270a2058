/*
 * Manages what a player carries: wearing and taking off goods, selling them or breaking them down,
 * and buying bag cells and weapon slots; it also sets whether a partner fights or rests. Requests
 * that name goods by id go through shared checks for ownership, repeats and worn state, except
 * taking off, which needs a worn piece. Worn state lives on the goods themselves, as a hero id and
 * a position, while open weapon slots are kept on the hero.
 */
#include "rules/protocol/commands/Backpack.h"

#include <algorithm>
#include <set>

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/BattleRecords.h"

namespace dusk::server {
namespace {

// Refuses ids that are foreign, worn or named twice.
std::vector<Goods*> goodsInBag(const Player& player, const std::vector<PackId>& ids) {
  // A set drops repeats, so ids 4 and 4 give one entry against two and are refused. Without this,
  // one piece could be sold or broken down twice in a request.
  require(std::set(ids.begin(), ids.end()).size() == ids.size());
  std::vector<Goods*> found;
  for (const PackId id : ids) {
    found.push_back(&player.goods(id));
    require(!found.back()->isWorn());
  }
  return found;
}

bool isSlotOpen(const StoredHero& hero, int slot) { return std::ranges::count(hero.WeaponSlots, slot) > 0; }

// Nothing for a `Position` that is not a weapon's.
std::optional<int> weaponSlotAt(int position) {
  // Maps the positions just above the base to slots 1 to kSlotCount; the base itself is not a
  // slot.
  if (position <= kWeaponPositionBase || position > kWeaponPositionBase + kSlotCount) return std::nullopt;
  return position - kWeaponPositionBase;
}

void putOn(Call& call, const WearGoods& wear) {
  Player player = call.player();
  const StoredHero& hero = player.hero(wear.HeroId);
  // A missing position, or one that is not a weapon's, becomes slot 0, so clothes can be worn
  // without naming a position.
  const int weaponSlot = weaponSlotAt(wear.Position.value_or(0)).value_or(0);
  std::set<int> clothSlots;
  for (const Goods* goods : goodsInBag(player, wear.Ids)) {
    const EquipRow& item = player.itemOf(*goods);
    const bool isWeapon = item.Type == GoodsType::WEAPON;
    // A weapon must come alone and go to a slot the hero has opened. Clothes may come several at
    // once, but each of a different SubType: the insert fails on a second helmet.
    require(isWeapon ? wear.Ids.size() == 1 && isSlotOpen(hero, weaponSlot)
                     : item.Type == GoodsType::EQUIP && clothSlots.insert(item.SubType).second);
    // Goods without an ExpiresAt do not expire; those whose time is exactly now already count as
    // expired.
    require(!goods->ExpiresAt || *goods->ExpiresAt > call.now);
    require(goods->Level <= hero.Level, isWeapon ? ErrorCode::WeaponAboveHero : ErrorCode::EquipAboveHero);
    player.wear(hero.HeroId, goods->Id, weaponSlot);
  }
}

void takeOff(Call& call, const WearGoods& wear) {
  const Player player = call.player();
  require(wear.Ids.size() == 1);
  Goods& goods = player.goods(wear.Ids.front());
  // The request must name the hero and position where the piece really sits, so a client with an
  // outdated view is refused.
  require(goods.isWorn() && goods.HeroId == wear.HeroId && goods.Position == wear.Position);
  const GoodsType type = player.itemOf(goods).Type;
  // Taking off needs a free cell, because the piece goes back to the bag.
  require(player.cellsUsed(type) < player.capacity(type),
          type == GoodsType::WEAPON ? ErrorCode::WeaponBagFull : ErrorCode::EquipBagFull);
  // Zero in both fields is the unworn state.
  goods.HeroId = goods.Position = 0;
}

EmptyReply wearGoods(Call& call, const WearGoods& wear) {
  require(wear.Ty == WearAction::PutOn || wear.Ty == WearAction::TakeOff);
  // What a hero fights with was fixed when the battle began.
  require(!call.record<LastBattle>().Running, ErrorCode::BusyInBattle);
  wear.Ty == WearAction::PutOn ? putOn(call, wear) : takeOff(call, wear);
  return {};
}

// The goods laid out for a sale or a break-down: of one kind, and no more than their panel holds.
std::vector<Goods*> pickedGoods(const Player& player, const std::vector<PackId>& ids, ErrorCode whenEmpty) {
  // Must come first, since the kind is read from the first pick. The caller chooses the error, so
  // selling and breaking down each report their own.
  require(!ids.empty(), whenEmpty);
  const std::vector<Goods*> picks = goodsInBag(player, ids);
  const GoodsType type = player.itemOf(*picks.front()).Type;
  for (const Goods* goods : picks) require(player.itemOf(*goods).Type == type);
  // Each kind has its own limit, and any kind other than these three is refused here.
  require((type == GoodsType::COMPONENT && ids.size() <= kMostPartPicks) ||
          (type == GoodsType::WEAPON && ids.size() <= kMostWeaponPicks) ||
          (type == GoodsType::EQUIP && ids.size() <= kMostEquipPicks));
  return picks;
}

SellGoods::Reply sellGoods(Call& call, const SellGoods& sale) {
  Player player = call.player();
  const int silverBefore = player.held(item::kSilver);
  for (const Goods* goods : pickedGoods(player, sale.IdList, ErrorCode::NothingToSell)) {
    // A weapon's parts are sold with it.
    std::int64_t price = std::int64_t{player.itemOf(*goods).SellSilver} * goods->Num;
    for (const auto& [slot, part] : goods->Parts) price += call.tables.Equip.at(part).SellSilver;
    // The sum is kept in 64 bits and clamped to what an int holds. Three pieces at 200 with one
    // part at 50 bring 650; a price of 4000000000 would be paid as 2147483647.
    player.grant(item::kSilver, static_cast<int>(std::clamp<std::int64_t>(price, 0, INT32_MAX)));
    // Comes last for each piece, because its Num and Parts are still needed for the price.
    player.take(goods->Id, goods->Num);
  }
  // Reports the silver gained as the difference in balance, not the new balance.
  return {sale.IdList, player.held(item::kSilver) - silverBefore};
}

// Costumes and vehicles yield no parts, so they stay in the bag.
BreakDownGoods::Reply breakDownGoods(Call& call, const BreakDownGoods& request) {
  Player player = call.player();
  require(player.hasOpened(OPEN_LEVEL_TAG::PART));
  BreakDownGoods::Reply reply;
  for (const Goods* goods : pickedGoods(player, request.IdList, ErrorCode::NothingToBreakDown)) {
    const SplitRow* yield =
        call.tables.Split.findIf([&](const SplitRow& row) { return row.Id == goods->ItemId; });
    // Goods without a row in the Split table are passed over and left out of IdList, so the client
    // can tell which ones are gone.
    if (!yield) continue;
    mergeRows(reply.Get, player.grant(yield->ItemId, yield->Num));
    // Parts fitted to a weapon come back whole, on top of its own yield.
    for (const auto& [slot, part] : goods->Parts) mergeRows(reply.Get, player.grant(part, 1));
    reply.IdList.push_back(goods->Id);
    player.take(goods->Id, 1);
  }
  // If every pick was passed over, the request is refused instead of answered with an empty
  // result.
  require(!reply.IdList.empty(), ErrorCode::NothingToBreakDown);
  return reply;
}

BuyBagCells::Reply buyBagCells(Call& call, const BuyBagCells& purchase) {
  require(purchase.Type == GoodsType::WEAPON || purchase.Type == GoodsType::EQUIP);
  Player player = call.player();
  const BackpackRow& bag = required(
      call.tables.Backpack.findIf([&](const BackpackRow& row) { return row.Type == purchase.Type; }));
  // A reference to the stored capacity, so the addition at the end is what opens the cells.
  int& openCells = player.capacity(purchase.Type);
  // With a Max of 100 and 96 cells open, 1 to 4 more can be bought.
  require(purchase.Num >= 1 && purchase.Num <= bag.Max - openCells);

  // Jades go first, one for each cell, and gold pays for the rest. Buying 5 cells with 3 jades at
  // 10 gold a cell takes all 3 jades and 20 gold.
  const int jades = std::min(purchase.Num, player.held(item::kBagJade));
  player.spend(item::kBagJade, jades);
  player.spend(item::kGold, (purchase.Num - jades) * bag.Gold);
  openCells += purchase.Num;
  return {player.balances(), openCells};
}

Balances openWeaponSlot(Call& call, const OpenWeaponSlot& request) {
  Player player = call.player();
  StoredHero& hero = player.hero(request.HeroId);
  const int slot = weaponSlotAt(request.PosiId).value_or(0);
  const WeaponSlotRow& price = required(call.tables.WeaponSlot.find(slot));
  // Keeps a slot from being paid for twice and from standing twice in the hero's list.
  require(!isSlotOpen(hero, slot));
  require(price.Lv <= hero.Level, ErrorCode::WeaponSlotNeedsLevel);
  player.spend(price.ItemId, price.Num);
  // Added only after the level check and the payment; putOn accepts a weapon only for slots in
  // this list.
  hero.WeaponSlots.push_back(slot);
  return player.balances();
}

EmptyReply setPartnerState(Call& call, const SetPartnerState& request) {
  // The lead hero's state cannot be changed here, neither to resting nor to fighting.
  require(request.Id != kLeadHero);
  require(request.State == HeroState::Fighting || request.State == HeroState::Resting);
  call.player().hero(request.Id).State = request.State;
  return {};
}

}  // namespace

void addBackpackFeature(Handlers& handlers) {
  handlers.add(wearGoods);
  handlers.add(breakDownGoods);
  handlers.add(sellGoods);
  handlers.add(buyBagCells);
  handlers.add(openWeaponSlot);
  handlers.add(setPartnerState);
}

}  // namespace dusk::server
