#include "server/model/Outfit.h"

#include "server/dispatch/Call.h"

namespace dusk::server {
namespace {

// Of the lasting items of a kind that a hero may wear, the one that can be of the highest level, then
// quality.
const EquipRow* bestItem(const JsonMgr& tables, GoodsType type, int subType, int level, int quality) {
  const auto worth = [&](const EquipRow& item) {
    return std::tuple(std::min(item.Lv + item.LimitLv, level), item.Quality, item.Lv);
  };
  const EquipRow* best = nullptr;
  for (const EquipRow& item : tables.Equip) {
    const bool fits =
        item.Type == type && item.SubType == subType && item.Lv <= level && item.Quality <= quality;
    if (fits && item.Time < 0 && (!best || worth(item) > worth(*best))) best = &item;
  }
  return best;
}

}  // namespace

void fitOut(Call& call, int uid, int heroId, const Outfit& outfit) {
  Player player = call.player(uid);
  const int level = player.hero(heroId).Level;
  const auto give = [&](GoodsType type, auto subType) {
    const EquipRow* item = bestItem(call.tables, type, static_cast<int>(subType), level, outfit.quality);
    if (!item) return;
    Goods& goods = player.goods(player.grant(item->Id, 1).front().Id);
    goods.Level = std::min(goods.StartLevel + item->LimitLv, level);
    player.wear(heroId, goods.Id);
  };
  give(GoodsType::WEAPON, outfit.gun);
  for (const EQUIP_TYPE slot : kBodySlots) give(GoodsType::EQUIP, slot);
}

}  // namespace dusk::server
