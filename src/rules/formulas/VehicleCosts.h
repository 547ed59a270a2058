#pragma once

#include <vector>

#include "rules/Ids.h"

namespace dusk {

class JsonMgr;
struct CarryingRow;
struct EquipRow;

}  // namespace dusk

// Which vehicles can be built and what building one asks, the same for the screen and the server. What
// improving one costs is in WorkshopCosts.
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

}  // namespace dusk::VehicleCosts
