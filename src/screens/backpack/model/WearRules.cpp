/*
 * Reads a hero's slots from paired arrays, one for goods in use and one for goods that ran out,
 * and compares them with goods of the bag. The answers depend on the hero passed in and on the
 * current goods records.
 */
#include "screens/backpack/model/WearRules.h"

#include <tuple>

#include "player/DataHelper.h"
#include "player/PlayMgr.h"

namespace dusk::WearRules {
namespace {

PackId shown(PackId worn, PackId outOfDate) {
  // If neither side holds goods, the worn side is answered, which keeps kEmptySlot apart from
  // kLockedSlot.
  return !holdsGoods(worn) && holdsGoods(outOfDate) ? outOfDate : worn;
}

// Compared from left to right: the higher level wins, then the higher quality, then, through the
// minus sign, the lower item id.
auto tieBreak(const GoodsRecord& goods) { return std::tuple(goods.Level, goods.Quality, -raw(goods.ItemId)); }

}  // namespace

PackId shownWeapon(const HeroRecord& hero, int slot) {
  return shown(hero.useWeaponInfo[slot], hero.outOfDateWeapon[slot]);
}

PackId shownCloth(const HeroRecord& hero, EQUIP_TYPE slot) {
  return shown(hero.fashionCloth[slot], hero.outOfDateCloth[slot]);
}

int chooseWeaponSlot(const HeroRecord& hero, PackId weapon) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // A locked slot differs from kEmptySlot and is passed over.
    if (shownWeapon(hero, slot) == kEmptySlot) return slot;
  }
  for (int slot = kSlotCount; slot >= 1; --slot) {
    if (holdsGoods(hero.outOfDateWeapon[slot])) return slot;
  }
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (DataHelper::checkIfSameTypeById(hero.useWeaponInfo[slot], weapon)) return slot;
  }
  return 1;
}

PackId counterpart(const HeroRecord& hero, const GoodsRecord& goods) {
  if (goods.isEquip()) return shownCloth(hero, goods.equipType());
  for (const PackId worn : hero.useWeaponInfo) {
    if (DataHelper::checkIfSameTypeById(worn, goods.Id)) return worn;
  }
  return {};
}

bool isImprovement(const HeroRecord& hero, EQUIP_TYPE slot, const GoodsRecord& candidate) {
  if (candidate.equipType() != slot || candidate.Level > hero.Level || candidate.isExpired()) return false;
  // Looks at goods in use alone, so a piece that ran out does not hold its slot against a
  // candidate.
  const GoodsRecord* worn = PlayMgr::getInstance().getEquipIdData(hero.fashionCloth[slot]);
  if (!worn || candidate.MilPower > worn->MilPower) return true;
  // A costume may win with less power: at level 10 and power 50 it replaces a level 8 piece of
  // power 60. Other clothing needs equal power to get as far as the tie-break.
  return (candidate.MilPower == worn->MilPower || candidate.isCostume()) &&
         tieBreak(candidate) > tieBreak(*worn);
}

}  // namespace dusk::WearRules
