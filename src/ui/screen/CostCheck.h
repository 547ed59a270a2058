#pragma once

#include "rules/Ids.h"
#include "rules/protocol/ErrorCode.h"

namespace dusk {

// Shows the text of an error as a toast.
void showError(ErrorCode code);

// What a command asks of the player. Whatever is left out asks nothing.
struct Cost {
  int level = 0;
  int heroLevel = 0;  // the level that must reach `level`
  ErrorCode levelError = ErrorCode::General;
  int silver = 0;
  int gold = 0;
  ItemId item{};
  int itemCount = 0;
};

// Checks in the order of the fields, and tells the player of the first shortfall: missing gold by the offer
// to recharge, all else by a toast.
bool checkCost(const Cost& cost);

}  // namespace dusk
