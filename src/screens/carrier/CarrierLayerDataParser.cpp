/*
 * Gathers the ids behind the screen's two lists and hands them out by reference. The compoundable
 * models are taken straight from the tables; the owned list walks the heroes by ascending id and
 * then the bag. The two parsers do not depend on one another, and destoryInstance empties what
 * both have gathered.
 */
#include "screens/carrier/CarrierLayerDataParser.h"

#include <algorithm>
#include <tuple>

#include "core/state/Tables.h"
#include "player/PlayMgr.h"
#include "rules/formulas/VehicleCosts.h"

namespace dusk {

void CarrierLayerDataParser::parserCompoundItemIdArray() {
  m_compoundItemIdArray = VehicleCosts::compoundableModels(tables());
}

void CarrierLayerDataParser::sortHeroData() {
  // A filled list is kept as it is until destoryInstance clears it.
  if (!m_heroInfoArray.empty()) return;
  for (const auto& [id, hero] : PlayMgr::getInstance().getHeroData()) m_heroInfoArray.push_back(id);
  std::ranges::sort(m_heroInfoArray);
}

// This appends without clearing, so a second run needs destoryInstance first, or vehicles are
// listed twice.
void CarrierLayerDataParser::parserUpgradeOrIntensifyIdArray() {
  sortHeroData();
  const PlayMgr& player = PlayMgr::getInstance();
  for (const int heroId : m_heroInfoArray) {
    const HeroRecord* hero = player.getHeroIdData(heroId);
    if (!hero) continue;
    const PackId worn = hero->fashionCloth[EQUIP_TYPE::PROTECTCLOTH];
    const PackId expired = hero->outOfDateCloth[EQUIP_TYPE::PROTECTCLOTH];
    // A worn vehicle takes precedence over a run-out one, so a hero adds at most one entry.
    if (raw(worn) > 0) {
      m_upgradeOrIntensifyIdArray.push_back(worn);
    } else if (raw(expired) > 0) {
      m_upgradeOrIntensifyIdArray.push_back(expired);
    }
  }

  std::vector<const GoodsRecord*> bag;
  for (const auto& [id, goods] : player.getPack()) {
    if (goods.isVehicle() && goods.isInBag()) bag.push_back(&goods);
  }
  // Negation sorts downwards: level 30 intensified twice precedes level 30 not intensified, and
  // ItemId settles ties upwards.
  std::ranges::sort(bag, [](const GoodsRecord* a, const GoodsRecord* b) {
    return std::tuple(-a->Level, -a->IntensifyLv, a->ItemId) <
           std::tuple(-b->Level, -b->IntensifyLv, b->ItemId);
  });
  for (const GoodsRecord* goods : bag) m_upgradeOrIntensifyIdArray.push_back(goods->Id);
}

void CarrierLayerDataParser::destoryInstance() {
  m_compoundItemIdArray.clear();
  m_upgradeOrIntensifyIdArray.clear();
  m_heroInfoArray.clear();
}

}  // namespace dusk
