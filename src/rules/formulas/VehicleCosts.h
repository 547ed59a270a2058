#pragma once

#include <vector>

#include "rules/Ids.h"

namespace dusk {

class JsonMgr;
struct CarryingCostRow;
struct CarryingRow;
struct EquipRow;

}  // namespace dusk

// What building and improving a vehicle asks, the same for the screen and the server.
namespace dusk::VehicleCosts {

inline constexpr int kMostIntensify = 10;

// A vehicle model that the player can compound: one that never expires, of a released `Carrying` row.
bool isCompoundable(const JsonMgr& tables, const EquipRow& item);
// Those models, by `ProId`.
std::vector<ItemId> compoundableModels(const JsonMgr& tables);
// A vehicle is compounded at the player's level, and costs every upgrade to that level in silver.
int compoundSilver(const JsonMgr& tables, int playerLevel);
// The row of the model's material, or null.
const CarryingRow* modelOf(const JsonMgr& tables, ItemId model);
// The cost of the upgrade from `level`, or null. The last level's row has no material.
const CarryingCostRow* upgradeCost(const JsonMgr& tables, int level);
// The cost of the next intensify step after `intensifyLv`, or null at the top.
const CarryingCostRow* intensifyCost(const JsonMgr& tables, int intensifyLv);

}  // namespace dusk::VehicleCosts
