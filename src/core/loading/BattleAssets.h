#pragma once

#include <set>

namespace dusk {

// What one battle needs besides that which every battle does.
struct BattleAssets {
  std::set<int> heroPathIds;
  std::set<int> cardPathIds;
  std::set<int> monsterPathIds;
  bool guideVoices = false;  // while the first guide is open
};

}  // namespace dusk
