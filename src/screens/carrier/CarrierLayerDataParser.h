#pragma once

#include <vector>

#include "rules/Ids.h"

namespace dusk {

// The vehicles screen's tabs.
enum class HANDLE_TYPE { COMPOUNDD = 1, UPGRADE = 2, INTENSIFY = 3 };

// The two lists of the vehicles screen: the models that can be compounded, and the vehicles owned, those that
// the heroes wear first.
class CarrierLayerDataParser {
 public:
  // By `ProId`.
  void parserCompoundItemIdArray();
  // The heroes' vehicles in the order of heroes, worn or run out; then those in the bag, highest first.
  void parserUpgradeOrIntensifyIdArray();
  void sortHeroData();
  std::vector<ItemId>& getCompoundItemIdArray() { return m_compoundItemIdArray; }
  std::vector<PackId>& getUpgradeOrIntensifyIdArray() { return m_upgradeOrIntensifyIdArray; }
  void destoryInstance();

 private:
  std::vector<ItemId> m_compoundItemIdArray;
  std::vector<PackId> m_upgradeOrIntensifyIdArray;
  std::vector<int> m_heroInfoArray;  // hero ids, ascending
};

}  // namespace dusk
