/*
 * Runs down the lifetimes of limited goods and takes worn ones out of use when they end. Ageing
 * just lowers the time left; taking off acts on it once per lifetime, guarded by `ifNeedRemove`.
 */
#include <algorithm>

#include "core/global/ListenerEvent.h"
#include "player/PlayMgr.h"
#include "player/PlayerSignals.h"

namespace dusk {

void PlayMgr::ageGoods(int seconds) {
  for (const PackId id : getLimitTimeIdList()) {
    GoodsRecord* goods = findGoods(id);
    // An overshoot stops at kExpired, the exact value that takeOffExpiredGoods compares with.
    if (goods && goods->ExistTime > 0) goods->ExistTime = std::max(goods->ExistTime - seconds, kExpired);
  }
}

void PlayMgr::takeOffExpiredGoods() {
  for (const PackId id : getLimitTimeIdList()) {
    GoodsRecord* goods = findGoods(id);
    if (!goods || goods->ExistTime != kExpired || !goods->ifNeedRemove || !goods->isWorn()) continue;
    // Cleared so that the next pass does not announce the same goods again.
    goods->ifNeedRemove = false;
    wear(*goods, true);
    calAllWeaponMilPower();

    const bool leadWoreIt = goods->HeroId == kLeadHero;
    ListenerEvent::dispatchCustomEvent(goods->isWeapon() ? ListenerEvent::UPDATE_BACKPAGELAYER_LIMIT_WEAPON
                                                         : ListenerEvent::UPDATE_BACKPAGELAYER_LIMIT_EQUIP,
                                       {{"Id", raw(id)}});
    if (leadWoreIt) PlayerSignals::getInstance().leadGoodsExpired.emit();
  }
}

// Moves worn goods between their slot and its expired twin.
void PlayMgr::wear(const GoodsRecord& goods, bool expired) {
  const PackId inUse = expired ? kEmptySlot : goods.Id;
  const PackId outOfDate = expired ? goods.Id : kEmptySlot;
  if (goods.isEquip()) {
    setOutOfDateCloth(goods.HeroId, goods.equipType(), outOfDate);
    // The slot in use is set last, because its setter recalculates power and announces the new
    // look, by when both slots should be right.
    setFashinCloth(goods.HeroId, goods.equipType(), inUse);
  } else if (goods.isWeapon()) {
    setOutOfDateWeapon(goods.HeroId, goods.weaponSlot(), outOfDate);
    setUseWeapon(goods.HeroId, goods.weaponSlot(), inUse);
  }
}

}  // namespace dusk
