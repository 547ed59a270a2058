/*
 * Moves goods between the heroes' slots and the bags. A change touches the goods' record, the
 * hero's slot and the bag cell: takeOff and putOn see to the first two, and their callers to the
 * third. Old goods come off before new ones go on, since both write the same slot. After that the
 * powers are worked out anew, which also sorts the bags, and the hero is redrawn.
 */
#include <algorithm>

#include "player/PlayMgr.h"
#include "screens/backpack/model/BackpageDataParser.h"
#include "screens/backpack/model/WearRules.h"

namespace dusk {
namespace {

PlayMgr& player() { return PlayMgr::getInstance(); }

// Writes both sides of the slot that worn goods name: that for goods in use and that for goods run out.
void writeSlot(const GoodsRecord& goods, PackId inUse, PackId outOfDate) {
  if (goods.isWeapon()) {
    player().setOutOfDateWeapon(goods.HeroId, goods.weaponSlot(), outOfDate);
    player().setUseWeapon(goods.HeroId, goods.weaponSlot(), inUse);
  } else {
    player().setOutOfDateCloth(goods.HeroId, goods.equipType(), outOfDate);
    player().setFashinCloth(goods.HeroId, goods.equipType(), inUse);
  }
}

void takeOff(PackId id) {
  const GoodsRecord* goods = player().getEquipIdData(id);
  if (!goods || !goods->isWorn()) return;
  // The slot is cleared while the record still names it; once HeroId and Position are 0, writeSlot
  // could not find it.
  writeSlot(*goods, kEmptySlot, kEmptySlot);
  player().updatePackValue({.Id = id, .HeroId = 0, .Position = 0});
}

// `weaponSlot` counts for weapons alone; clothing takes its position from its SubType.
void putOn(int heroId, PackId id, int weaponSlot = 0) {
  const GoodsRecord* goods = player().getEquipIdData(id);
  if (!goods) return;
  // The record is updated first because writeSlot reads the new hero and slot from it.
  player().updatePackValue(
      {.Id = id,
       .HeroId = heroId,
       .Position = goods->isWeapon() ? kWeaponPositionBase + weaponSlot : goods->SubType});
  // Goods that have run out go to the out-of-date side and leave the in-use side empty, so a slot
  // never holds goods on both sides.
  goods->isExpired() ? writeSlot(*goods, kEmptySlot, id) : writeSlot(*goods, id, kEmptySlot);
}

}  // namespace

void BackpageDataParser::equipWeapon(int heroId, int slot, PackId weapon) {
  const HeroRecord* hero = player().getHeroIdData(heroId);
  if (!hero || !player().getEquipIdData(weapon)) return;
  const PackId replaced = WearRules::shownWeapon(*hero, slot);
  takeOff(replaced);
  putOn(heroId, weapon, slot);
  m_goodsInfo[GoodsType::WEAPON].replace(weapon, replaced);
  reCalWeaponMilPower();
  redrawHero(GoodsType::WEAPON);
}

// The caller makes sure that the hero and the piece exist, as both are dereferenced here. Sorting
// and redrawing are left to the caller too, so a series of changes needs them once.
BackpageDataParser::Change BackpageDataParser::changeCloth(int heroId, PackId piece) {
  const PackId replaced =
      WearRules::shownCloth(*player().getHeroIdData(heroId), player().getEquipIdData(piece)->equipType());
  takeOff(replaced);
  putOn(heroId, piece);
  m_goodsInfo[GoodsType::EQUIP].replace(piece, replaced);
  return {piece, replaced};
}

void BackpageDataParser::equipFashionCloth(int heroId, PackId piece) {
  if (!player().getHeroIdData(heroId) || !player().getEquipIdData(piece)) return;
  changeCloth(heroId, piece);
  reCalWeaponMilPower();
  redrawHero(GoodsType::EQUIP);
}

void BackpageDataParser::unEquipWeaponOrCloth(PackId id) {
  const GoodsRecord* goods = player().getEquipIdData(id);
  if (!goods || !goods->isWorn()) return;
  takeOff(id);
  m_goodsInfo[goods->Type].replace(kEmptySlot, id);
  reCalWeaponMilPower();
  redrawHero(goods->Type);
}

std::vector<BackpageDataParser::Change> BackpageDataParser::onekeyEquipFashionCloty(int heroId) {
  const HeroRecord* hero = player().getHeroIdData(heroId);
  if (!hero) return {};
  std::vector<Change> changes;
  // This refers to the live cells. changeCloth overwrites them in place without resizing or
  // sorting, so the reference stays good through the loop. A displaced piece may break the order
  // of power, but it belongs to a slot that is already done.
  const std::vector<PackId>& cells = grid(GoodsType::EQUIP).openCells();
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // The bag is in order of power, so the first that will do is the best.
    const auto best = std::ranges::find_if(cells, [&](PackId content) {
      const GoodsRecord* candidate = player().getEquipIdData(content);
      return candidate && WearRules::isImprovement(*hero, EQUIP_TYPE{slot}, *candidate);
    });
    if (best != cells.end()) changes.push_back(changeCloth(heroId, *best));
  }
  reCalWeaponMilPower();
  redrawHero(GoodsType::EQUIP);
  return changes;
}

void BackpageDataParser::undoChanges(int heroId, const std::vector<Change>& changes) {
  for (const Change& change : changes) {
    takeOff(change.putOn);
    putOn(heroId, change.replaced);
    // If the slot was empty before, putOn does nothing and the piece goes to the first empty cell.
    // Otherwise it takes the cell of the piece that went back on.
    m_goodsInfo[GoodsType::EQUIP].replace(change.replaced, change.putOn);
  }
  reCalWeaponMilPower();
  redrawHero(GoodsType::EQUIP);
}

void BackpageDataParser::buyWeaponCellByPos(int heroId, int slot) {
  player().openWeaponCellByPos(heroId, slot);
  redrawHero(GoodsType::WEAPON);
}

}  // namespace dusk
