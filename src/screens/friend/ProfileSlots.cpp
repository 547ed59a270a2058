/*
 * Turns a profile reply into fixed slots and reads the figure's goods off them. The order in
 * `from` matters: weapons start locked, opened positions become empty, and goods are then laid
 * over both.
 */
#include "screens/friend/ProfileSlots.h"

#include "rules/ItemKinds.h"
#include "rules/protocol/wire/Value.h"

namespace dusk {
namespace {

// The slot of a position, 1 to kSlotCount, or 0 for one out of range.
int slotOf(int position, int base) {
  // With base 0 and six slots, position 6 is slot 6, while positions 0 and 7 both give 0.
  const int slot = position - base;
  return slot >= 1 && slot <= kSlotCount ? slot : 0;
}

}  // namespace

ProfileSlots ProfileSlots::from(const PlayerProfile& reply) {
  ProfileSlots slots;
  for (Slot& weapon : slots.weapons) weapon.state = State::Locked;
  for (const int position : wire::parseIntegerList(reply.Hero.WeaponPosi))
    if (const int slot = slotOf(position, kWeaponPositionBase)) slots.weapons[slot - 1].state = State::Empty;
  for (const ProfileGoods& goods : reply.Equips) {
    const bool isWeapon = goods.Type == static_cast<int>(GoodsType::WEAPON);
    if (!isWeapon && goods.Type != static_cast<int>(GoodsType::EQUIP)) continue;
    const int slot = slotOf(goods.Position, isWeapon ? kWeaponPositionBase : 0);
    // Goods outside the slots or without an item leave the slot in the state it had.
    if (slot == 0 || goods.ItemId <= 0) continue;
    (isWeapon ? slots.weapons : slots.clothing)[slot - 1] = {State::Filled, ItemId{goods.ItemId}, goods.Level,
                                                             isWeapon && !goods.Part.empty()};
  }
  return slots;
}

UiHelperMgr::GoodsList ProfileSlots::figureGoods() const {
  UiHelperMgr::GoodsList list;
  for (const Slot& weapon : weapons) {
    if (weapon.state == State::Filled) {
      list.push_back(weapon.item);
      break;
    }
  }
  // Clothing slots are pushed even when empty, with a default id, whereas a hero without a weapon
  // adds no weapon entry at all.
  for (const EQUIP_TYPE slot : kBodySlots) list.push_back(clothing[static_cast<int>(slot) - 1].item);
  list.push_back(clothing[static_cast<int>(EQUIP_TYPE::CLOTH) - 1].item);
  return list;
}

}  // namespace dusk
