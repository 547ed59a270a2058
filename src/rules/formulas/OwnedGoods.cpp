/*
 * Builds owned goods by laying an instance's own values over a copy of its item's table row. Goods
 * from a pack row go through update, which also serves later partial changes, while a preview
 * takes its values from the item alone.
 */
#include "rules/formulas/OwnedGoods.h"

#include "rules/tables/JsonMgr.h"

namespace dusk {
namespace {

EquipRow currencyRow(ItemId id, const char* name) {
  return {.Id = id, .Name = name, .Type = GoodsType::PROP};
}

}  // namespace

int OwnedGoods::weaponSlot() const {
  // Slots are counted from just above the base, so base + 3 is slot 3, while the base itself and
  // anything beyond the last slot give 0.
  const bool isSlot = Position > kWeaponPositionBase && Position <= kWeaponPositionBase + kSlotCount;
  return isSlot ? Position - kWeaponPositionBase : 0;
}

ItemId OwnedGoods::partIn(COMPONENT_TYPE slot) const {
  const auto found = Part.find(slot);
  return found == Part.end() ? dusk::ItemId{} : found->second;
}

void OwnedGoods::update(const PackRow& row) {
  Level = row.Level.value_or(Level);
  HeroId = row.HeroId.value_or(HeroId);
  Num = row.Num.value_or(Num);
  Position = row.Position.value_or(Position);
  StartLevel = row.StartLevel.value_or(StartLevel);
  ExistTime = row.ExistTime.value_or(ExistTime);
  IntensifyLv = row.IntensifyLv.value_or(IntensifyLv);
  Skill1 = row.Skill1.value_or(Skill1);
  Skill2 = row.Skill2.value_or(Skill2);
  Skill3 = row.Skill3.value_or(Skill3);
  Special1 = row.Special1.value_or(Special1);
  Special2 = row.Special2.value_or(Special2);
  Special3 = row.Special3.value_or(Special3);
  // The fitted parts are replaced as a whole, so a part that the new text lacks is gone.
  if (row.Part) Part = parseParts(*row.Part);
}

const EquipRow* findItem(const JsonMgr& tables, ItemId id) {
  // The rows are static because callers receive pointers to them. They are searched first, so a
  // currency's id never reaches the Equip table.
  static const EquipRow kCurrencies[] = {currencyRow(item::kSilver, "银币"), currencyRow(item::kGold, "金币"),
                                         currencyRow(item::kExp, "经验"), currencyRow(item::kScore, "积分")};
  for (const EquipRow& currency : kCurrencies) {
    if (currency.Id == id) return &currency;
  }
  return tables.Equip.find(id);
}

OwnedGoods makeGoods(const JsonMgr& tables, const PackRow& row) {
  OwnedGoods goods;
  if (const EquipRow* item = findItem(tables, row.ItemId)) {
    // Assigns the table half alone. Its Id is hidden by the pack id of the same name, hence the
    // separate ItemId.
    static_cast<EquipRow&>(goods) = *item;
    goods.ItemId = item->Id;
  }
  goods.Id = row.Id;
  // Clears the values copied from the table before update runs; otherwise a skill that the pack
  // row omits would show the item's own.
  goods.Skill1 = goods.Skill2 = goods.Skill3 = 0;
  goods.Special1 = goods.Special2 = goods.Special3 = 0;
  goods.update(row);
  return goods;
}

OwnedGoods previewGoods(const EquipRow& item) {
  OwnedGoods goods{item};
  goods.ItemId = item.Id;
  goods.Level = goods.StartLevel = item.Lv;
  goods.ExistTime = item.Time;
  return goods;
}

}  // namespace dusk
