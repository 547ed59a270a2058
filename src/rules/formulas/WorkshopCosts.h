#pragma once

#include <map>
#include <span>
#include <vector>

#include "rules/Ids.h"
#include "rules/ItemKinds.h"

namespace dusk {

class JsonMgr;
struct CarryingCostRow;
struct ComponentRow;
struct ItemCostRow;

// What the workshop charges, as client and server both reckon it. A level indexes its cost table directly;
// null means the table has no row there.
namespace WorkshopCosts {

// Raising an item of `level` by one. The row of the top level names item -1 and costs -1: nothing is above
// it.
const ItemCostRow* upgradeCost(const JsonMgr& tables, int level);
// Rebuilding a weapon of `level`.
const ItemCostRow* rebuildCost(const JsonMgr& tables, int level);
// Raising a vehicle of `level` by one, and intensifying one that has `intensifyLv` steps already.
const CarryingCostRow* vehicleUpgradeCost(const JsonMgr& tables, int level);
const CarryingCostRow* vehicleIntensifyCost(const JsonMgr& tables, int intensifyLv);

// The highest level that an item may reach by upgrades. A vehicle's `LimitLv` is 0, so the forge never
// raises one.
constexpr int upgradeCap(int limitLv, int startLevel) { return limitLv + startLevel; }
// At the cap or beyond it: a stored item past its cap must not grow further.
constexpr bool isAtCap(int level, int limitLv, int startLevel) {
  return level >= upgradeCap(limitLv, startLevel);
}

// The link of a part chain that starts at `part`; null for an item that compounds into nothing.
const ComponentRow* compoundStep(const JsonMgr& tables, ItemId part);
inline constexpr int kPartsPerCompound = 3;

// One stack of weapon parts: its kind, its table level, its item and how many it holds.
struct PartStack {
  COMPONENT_TYPE kind = COMPONENT_TYPE::INVALID;
  int level = 0;
  ItemId item{};
  int count = 0;
};

// The outcome of compounding every kind, level by level, up to `targetLevel`: what the parts made at one
// level count at the next, so the cascade goes upward in one pass. Parts at the target level stay.
struct CompoundAll {
  int silver = 0;
  std::map<ItemId, int> counts;  // every item's count afterwards, 0 for those used up
};
// Only the first stack of each kind and level counts, as the player sees them listed.
CompoundAll compoundAll(const JsonMgr& tables, std::span<const PartStack> stacks, int targetLevel);

}  // namespace WorkshopCosts
}  // namespace dusk
