#pragma once

#include <array>
#include <optional>

#include "rules/Ids.h"
#include "rules/ItemKinds.h"
#include "rules/protocol/PackRow.h"
#include "rules/tables/ItemRows.h"

namespace dusk {

class JsonMgr;

// One owned instance of an item: a copy of the item's table row with the instance's own values. Its skills
// and specials replace the row's.
struct OwnedGoods : EquipRow {
  PackId Id{};
  dusk::ItemId ItemId{};  // none when the table lacks the item
  int Level = 1;
  int HeroId = 0;  // the wearer; 0 in the bag
  int Num = 1;     // at 0 the goods count as not owned
  int Position = 0;
  int StartLevel = 1;
  int ExistTime = kExpired;
  int IntensifyLv = 0;
  FittedParts Part;

  bool isEquip() const { return Type == GoodsType::EQUIP; }
  bool isWeapon() const { return Type == GoodsType::WEAPON; }
  bool isVehicle() const { return isEquip() && equipType() == EQUIP_TYPE::PROTECTCLOTH; }
  bool isCostume() const { return isEquip() && equipType() == EQUIP_TYPE::CLOTH; }
  bool isWorn() const { return HeroId > 0; }
  bool isInBag() const { return HeroId == 0 && Num > 0; }
  bool isExpired() const { return ExistTime != kNeverExpires && ExistTime <= 0; }

  // `SubType`, read by the kind of goods.
  EQUIP_TYPE equipType() const { return static_cast<EQUIP_TYPE>(SubType); }
  GUN_TYPE gunType() const { return static_cast<GUN_TYPE>(SubType); }

  // Of a worn weapon; 0 when `Position` names no slot.
  int weaponSlot() const;
  // None for an empty slot.
  dusk::ItemId partIn(COMPONENT_TYPE slot) const;
  std::array<int, 3> skills() const { return {Skill1, Skill2, Skill3}; }
  std::array<int, 3> specials() const { return {Special1, Special2, Special3}; }

  // Takes over the fields that the row carries, all but the two ids.
  void update(const PackRow& row);
};

// The row of an item, or one made up for a currency. Null for an id that is neither.
const EquipRow* findItem(const JsonMgr& tables, ItemId item);

OwnedGoods makeGoods(const JsonMgr& tables, const PackRow& row);
// The item as it would be when new: at its starting level, with the row's skills and specials.
OwnedGoods previewGoods(const EquipRow& item);

}  // namespace dusk
