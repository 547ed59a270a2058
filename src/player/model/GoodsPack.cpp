/*
 * Holds the player's goods by pack id, with side indexes from item id to pack id for revive cards
 * and arsenal boxes, and a set of ids that had a lifetime. store feeds them all from one record,
 * so goods put into EquipList directly would be missing there. Removal erases from EquipList
 * alone, which is why getArsenalState looks each indexed box up again.
 */
#include "player/model/GoodsPack.h"

#include <algorithm>

#include "core/global/DebugLog.h"

namespace dusk {

const GoodsRecord* GoodsPack::getEquipIdData(PackId id) const {
  if (const auto found = EquipList.find(id); found != EquipList.end()) return &found->second;
  if (holdsGoods(id)) print("not this equipInfo by id {}", raw(id));
  return nullptr;
}

int GoodsPack::getEquipNum(GoodsType type) const {
  return static_cast<int>(std::ranges::count_if(
      EquipList, [type](const auto& entry) { return entry.second.Type == type && entry.second.isInBag(); }));
}

bool GoodsPack::getArsenalState() const {
  return std::ranges::any_of(ArsenalIdTable, [this](const auto& entry) {
    const auto box = EquipList.find(entry.second);
    return box != EquipList.end() && box->second.Num > 0;
  });
}

void GoodsPack::updatePackNum(PackId id, int count) {
  if (GoodsRecord* goods = findGoods(id)) goods->Num = count;
}

void GoodsPack::subPackNum(PackId id, int count) {
  // Stops at 0: taking 5 from a stack of 3 leaves 0, not -2.
  if (GoodsRecord* goods = findGoods(id)) goods->Num = goods->Num > count ? goods->Num - count : 0;
}

void GoodsPack::subPartPackNum(PackId id, std::optional<int> count) {
  if (count) {
    subPackNum(id, *count);
  } else {
    updatePackNum(id, 0);
  }
}

void GoodsPack::removeEquipById(PackId id) { EquipList.erase(id); }

GoodsRecord* GoodsPack::findGoods(PackId id) {
  const auto found = EquipList.find(id);
  return found == EquipList.end() ? nullptr : &found->second;
}

GoodsRecord& GoodsPack::store(GoodsRecord goods) {
  if (goods.ItemId == item::kHeroReviveCard || goods.ItemId == item::kPartnerReviveCard) {
    // One stack is kept for each card; a later stack with another pack id takes its place.
    OtherPropItemById[goods.ItemId] = goods.Id;
  }
  if (isArsenalBox(goods.ItemId)) ArsenalIdTable[goods.ItemId] = goods.Id;
  // Runs before the move below, because it sets ifNeedRemove on the record that is about to be
  // stored.
  watchLifetime(goods);
  const PackId id = goods.Id;
  return EquipList[id] = std::move(goods);
}

void GoodsPack::watchLifetime(GoodsRecord& goods) {
  if (goods.ExistTime <= 0) return;
  goods.ifNeedRemove = true;
  LimitTimeIdList.insert(goods.Id);
}

}  // namespace dusk
