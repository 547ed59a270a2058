/*
 * Sorts the player's goods into worn and bagged lists of weapon and clothes ids, and keeps the
 * locks of the rebuild panel. The lists stay as they are until parserEquipAndWeapon runs again. A
 * lock is a sign: toggling multiplies it by -1, and the slot queries look for negative values.
 * resetLocksFor must enter a weapon's ids first, since a toggle on an unknown id starts from 0 and
 * stays 0.
 */
#include "screens/forge/ForgeDataParser.h"

#include "player/PlayMgr.h"
#include "ui/cells/GoodsOrder.h"

namespace dusk {
namespace {

std::vector<int> lockedSlots(const std::array<int, 3>& ids, const ForgeDataParser::Locks& locks) {
  std::vector<int> slots;
  for (int slot = 1; slot <= static_cast<int>(ids.size()); ++slot) {
    const auto lock = locks.find(ids[slot - 1]);
    // With ids {7, 0, 7} and 7 at -1 the result is {1, 3}: a repeated id reports both its slots,
    // and an empty slot is passed over.
    if (ids[slot - 1] > 0 && lock != locks.end() && lock->second < 0) slots.push_back(slot);
  }
  return slots;
}

}  // namespace

void ForgeDataParser::parserEquipAndWeapon() {
  m_hadEquip = {};
  m_unEquip = {};
  PlayMgr& player = PlayMgr::getInstance();
  // The map of heroes is ordered by id, the lead first.
  for (const auto& [id, hero] : player.getHeroData()) {
    for (const PackId weapon : hero.useWeaponInfo) {
      if (holdsGoods(weapon)) m_hadEquip.weapon.push_back(weapon);
    }
    for (const PackId cloth : hero.fashionCloth) {
      if (holdsGoods(cloth)) m_hadEquip.equip.push_back(cloth);
    }
  }
  for (const auto& [id, goods] : player.getPack()) {
    // Goods with a hero id are worn and were gathered above, so taking them here would list them
    // twice.
    if (goods.HeroId != 0 || goods.Num <= 0) continue;
    if (goods.isWeapon()) m_unEquip.weapon.push_back(id);
    if (goods.isEquip()) m_unEquip.equip.push_back(id);
  }
  GoodsOrder::sortStrongestFirst(m_unEquip.weapon);
  GoodsOrder::sortStrongestFirst(m_unEquip.equip);
}

const std::vector<PackId>& ForgeDataParser::list(bool isWeapon, GOODS_STATE state) const {
  const Lists& lists = state == GOODS_STATE::EQUIP ? m_hadEquip : m_unEquip;
  return isWeapon ? lists.weapon : lists.equip;
}

void ForgeDataParser::resetLocksFor(const GoodsRecord& weapon) {
  m_spcecialList.clear();
  m_skillList.clear();
  for (const int id : weapon.specials()) {
    if (id > 0) m_spcecialList[id] = 1;
  }
  for (const int id : weapon.skills()) {
    if (id > 0) m_skillList[id] = 1;
  }
}

std::vector<int> ForgeDataParser::lockedSpecialSlots(const GoodsRecord& weapon) const {
  return lockedSlots(weapon.specials(), m_spcecialList);
}

std::vector<int> ForgeDataParser::lockedSkillSlots(const GoodsRecord& weapon) const {
  return lockedSlots(weapon.skills(), m_skillList);
}

}  // namespace dusk
