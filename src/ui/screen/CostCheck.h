#pragma once

#include <span>

#include "rules/Ids.h"
#include "rules/protocol/ErrorCode.h"

namespace dusk {

// Shows the text of an error as a toast.
void showError(ErrorCode code);

// The checks of a cost. Screens differ in the order in which they make them, and so in which shortfall the
// player hears of first.
enum class CostStep { Level, Silver, Gold, Item, Cap };

// Level, silver, gold, material, cap: the order of most screens.
inline constexpr CostStep kLevelFirst[] = {CostStep::Level, CostStep::Silver, CostStep::Gold, CostStep::Item,
                                           CostStep::Cap};
// Level, material, silver, gold, cap: the vehicles'.
inline constexpr CostStep kMaterialBeforeSilver[] = {CostStep::Level, CostStep::Item, CostStep::Silver,
                                                     CostStep::Gold, CostStep::Cap};

// What a command asks of the player. Whatever is left out asks nothing.
struct Cost {
  int level = 0;
  int heroLevel = 0;  // the level that must reach `level`
  ErrorCode levelError = ErrorCode::General;
  int silver = 0;
  int gold = 0;
  ItemId item{};
  int itemCount = 0;
  bool atCap = false;  // the goods can grow no further
  ErrorCode capError = ErrorCode::General;
  std::span<const CostStep> order = kLevelFirst;
};

// Checks in the cost's order, and tells the player of the first shortfall: missing gold by the offer to
// recharge, all else by a toast.
bool checkCost(const Cost& cost);

}  // namespace dusk
