#pragma once

#include <map>
#include <optional>
#include <set>

#include "player/model/Records.h"

namespace dusk {

// The goods that the player owns, worn or in the bag, and the queries and count changes that touch nothing
// else. Goods whose count drops to 0 stay in the pack. An operation on an unknown pack id does nothing.
class GoodsPack {
 public:
  using Goods = std::map<PackId, GoodsRecord>;

  const Goods& getPack() const { return EquipList; }
  // Null for an unknown pack id. Keep the id, not the pointer.
  const GoodsRecord* getEquipIdData(PackId id) const;

  // The bag cells that goods of this kind take: one for each stack that no hero wears.
  int getEquipNum(GoodsType type) const;
  bool getIfPackHaveEquip() const { return getEquipNum(GoodsType::EQUIP) > 0; }
  // Whether there is an arsenal box to open.
  bool getArsenalState() const;
  // The goods that have had a lifetime. Some may be gone from the pack.
  const std::set<PackId>& getLimitTimeIdList() const { return LimitTimeIdList; }

  void updatePackNum(PackId id, int count);
  void subPackNum(PackId id, int count = 1);
  // Takes the whole stack unless told a count.
  void subPartPackNum(PackId id, std::optional<int> count = {});
  // Leaves the heroes' slots alone.
  void removeEquipById(PackId id);

  // The stacks of the two revive cards.
  std::map<ItemId, PackId> OtherPropItemById;

 protected:
  GoodsRecord* findGoods(PackId id);
  GoodsRecord& store(GoodsRecord goods);
  // Has the countdown watch goods that have time left.
  void watchLifetime(GoodsRecord& goods);

  Goods EquipList;

 private:
  std::set<PackId> LimitTimeIdList;
  std::map<ItemId, PackId> ArsenalIdTable;
};

}  // namespace dusk
