/*
 * Rates guns by the power they give the lead hero without their parts, and finds the cells on
 * screen that stand for goods. A cell is known by the start of its name and by its tag, which for
 * a gun is its raw id.
 */
#include "pilot/life/Bag.h"

#include "core/state/Tables.h"
#include "engine/scene/Node.h"
#include "pilot/Sight.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "rules/formulas/CalMilPower.h"
#include "rules/protocol/HeroRow.h"

namespace dusk::pilot {

int powerWithoutParts(PackId gun) {
  PlayMgr& player = PlayMgr::getInstance();
  const GoodsRecord* record = player.getEquipIdData(gun);
  if (!record) return 0;
  OwnedGoods bare = *record;
  // The parts are emptied on a copy, so the player's own record keeps them.
  bare.Part = {};
  return CalMilPower::calWeaponMilPowerByItemIdAndLevelAndHeroInfo(tables(), player.loadoutOf(kLeadHero),
                                                                   bare)
      .power;
}

std::optional<PackId> betterGun() {
  PlayMgr& player = PlayMgr::getInstance();
  const PackId held = player.getHeroIdData(kLeadHero)->useWeaponInfo[1];
  // Parts move from gun to gun, so the gun held counts without them.
  int bestPower = powerWithoutParts(held);
  PackId best = held;
  for (const GoodsRecord* gun : DataHelper::getGoodsListByType(GoodsType::WEAPON)) {
    if (!gun->isInBag() || gun->Level > player.getPlayerLv()) continue;
    // A gun must be strictly stronger, so a tie keeps the one held: against 500, guns of 500 and
    // 520 give the second.
    if (const int power = powerWithoutParts(gun->Id); power > bestPower) {
      bestPower = power;
      best = gun->Id;
    }
  }
  return best == held ? std::nullopt : std::optional(best);
}

const Node* shownCell(std::string_view prefix, int tag) {
  // Several nodes can share a prefix, so the tag picks the goods, and a cell without a rectangle
  // on screen is passed over.
  for (const Node* node : shownNodes()) {
    if (node->name().starts_with(prefix) && node->tag() == tag && rectOnScreen(*node)) return node;
  }
  return nullptr;
}

const Node* weaponCellOf(PackId gun) { return shownCell("weaponModelCell", raw(gun)); }

}  // namespace dusk::pilot
