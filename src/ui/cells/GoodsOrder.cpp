/*
 * Sorts pack ids by building a tuple of keys for each id, sorting the tuples in descending order
 * and writing their ids back over the input.
 */
#include "ui/cells/GoodsOrder.h"

#include <algorithm>
#include <tuple>

#include "core/state/Tables.h"
#include "player/PlayMgr.h"

namespace dusk::GoodsOrder {
namespace {

// Only a weapon whose stored power is 0 is calculated here; other goods return MilPower as it
// stands, even when it is 0.
int powerOf(const GoodsRecord& goods) {
  if (!goods.isWeapon() || goods.MilPower != 0) return goods.MilPower;
  return CalMilPower::calWeaponMilPowerByItemIdAndLevelAndHeroInfo(
             tables(), PlayMgr::getInstance().loadoutOf(kLeadHero), goods)
      .power;
}

// Greater comes first.
using Rank = std::tuple<int, int, int, int, PackId>;

// The item id is negated so that the lower one wins in a descending sort: -1001 ranks before
// -1002.
Rank rankOf(PackId id) {
  const GoodsRecord* goods = PlayMgr::getInstance().getEquipIdData(id);
  if (!goods) return {0, 0, 0, 0, id};
  return {powerOf(*goods), goods->Level, goods->Quality, -raw(goods->ItemId), id};
}

}  // namespace

// Each rank is worked out once, since valuing a weapon is not cheap.
void sortStrongestFirst(std::vector<PackId>& ids) {
  std::vector<Rank> ranks;
  ranks.reserve(ids.size());
  for (const PackId id : ids) ranks.push_back(rankOf(id));
  std::ranges::sort(ranks, std::greater());
  std::ranges::transform(ranks, ids.begin(), [](const Rank& rank) { return std::get<PackId>(rank); });
}

}  // namespace dusk::GoodsOrder
