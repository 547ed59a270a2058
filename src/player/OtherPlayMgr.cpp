/*
 * Holds another player's goods and hero, and derives the suit and loadout from them.
 * parserAllEquipsOrWeapons has to run before parserOtherHeroInfo, which dresses the hero from the
 * two stored maps. Both setSuitList and loadout resolve the hero's pack ids through findGoods.
 */
#include "player/OtherPlayMgr.h"

#include "core/state/Tables.h"
#include "engine/base/Context.h"

namespace dusk {

OtherPlayMgr& OtherPlayMgr::getInstance() { return gameContext().get<OtherPlayMgr>(); }

// Resets the contents in place, so references to the instance stay valid.
void OtherPlayMgr::destoryInstance() { getInstance() = {}; }

void OtherPlayMgr::parserAllEquipsOrWeapons(const std::vector<PackRow>& rows) {
  // A new list replaces the old goods instead of adding to them.
  m_otherHadWeaponInfoList.clear();
  m_otherHadEquipInfoList.clear();
  for (const PackRow& row : rows) parserEquipOrWeapon(row);
}

void OtherPlayMgr::parserEquipOrWeapon(const PackRow& row) {
  const OwnedGoods goods = makeGoods(tables(), row);
  // Goods are keyed by pack id, so a later row with the same id overwrites the earlier one. Other
  // kinds are not kept.
  if (goods.isWeapon()) m_otherHadWeaponInfoList[goods.Id] = goods;
  if (goods.isEquip()) m_otherHadEquipInfoList[goods.Id] = goods;
}

void OtherPlayMgr::parserOtherHeroInfo(const HeroRow& row) {
  // The reference is bound to the freshly emptied member, so nothing of the previous hero remains.
  OwnedHero& hero = m_otherHeroInfo = {};
  hero.update(row);
  hero.undress();
  for (const Goods* list : {&m_otherHadEquipInfoList, &m_otherHadWeaponInfoList}) {
    for (const auto& [id, goods] : *list) {
      // The id set by update decides which goods are worn, so this must follow it, and undress
      // must come before the slots are filled.
      if (goods.HeroId == hero.Id) placeInSlot(goods, hero.fashionCloth, hero.useWeaponInfo);
    }
  }
  // Comes last because the suit is found from the filled slots.
  setSuitList();
}

void OtherPlayMgr::setSuitList() {
  const BodyPieces pieces = bodyPieces(m_otherHeroInfo, [this](PackId id) { return findGoods(id); });
  m_otherHeroInfo.SuitList = findActiveSuit(tables(), pieces);
}

void OtherPlayMgr::setPvpGameOverData(ArenaSide myData, ArenaSide otherData) {
  m_pvpGameOverData = {std::move(myData), std::move(otherData)};
}

const OwnedGoods* OtherPlayMgr::findGoods(PackId id) const {
  for (const Goods* list : {&m_otherHadEquipInfoList, &m_otherHadWeaponInfoList}) {
    if (const auto found = list->find(id); found != list->end()) return &found->second;
  }
  // A null result covers ids of goods that are neither equipment nor weapons.
  return nullptr;
}

Loadout OtherPlayMgr::loadout() const {
  return makeLoadout(m_otherHeroInfo, m_otherUserInfo, [this](PackId id) { return findGoods(id); });
}

}  // namespace dusk
