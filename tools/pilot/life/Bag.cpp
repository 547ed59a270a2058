#include "pilot/life/Bag.h"

#include "engine/scene/Node.h"
#include "pilot/Sight.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"

namespace dusk::pilot {
namespace {

constexpr int kLeadHero = 1;

}  // namespace

std::optional<PackId> betterGun() {
  PlayMgr& player = PlayMgr::getInstance();
  const PackId held = player.getHeroIdData(kLeadHero)->useWeaponInfo[1];
  PackId best = held;
  for (const GoodsRecord* gun : DataHelper::getGoodsListByType(GoodsType::WEAPON)) {
    if (!gun->isInBag() || gun->Level > player.getPlayerLv()) continue;
    if (player.getMilPowerById(gun->Id) > player.getMilPowerById(best)) best = gun->Id;
  }
  return best == held ? std::nullopt : std::optional(best);
}

const Node* weaponCellOf(PackId gun) {
  for (const Node* node : shownNodes()) {
    if (node->name().starts_with("weaponModelCell") && PackId{node->tag()} == gun && rectOnScreen(*node))
      return node;
  }
  return nullptr;
}

}  // namespace dusk::pilot
