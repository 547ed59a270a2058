#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "rules/protocol/Progress.h"

namespace dusk {

// How the player model tells the layers above it. They outlast a reset of the model, so a receiver connects
// once, for as long as its owner lives.
struct PlayerSignals {
  static PlayerSignals& getInstance();

  // A reply changed silver, gold or score.
  Signal<> moneyChanged;
  // The user record took the lead hero's level and experience.
  Signal<> userLevelChanged;
  // Once for each level that the lead hero gains in a battle.
  Signal<> levelGainedInBattle;
  // Goods that the lead hero wore ran out and were taken off: its figure and its power are out of date.
  Signal<> leadGoodsExpired;
  // The login's running task.
  Signal<const TaskProgress&> taskAssigned;
  // The id of a guide that follows an unlock from before this login, and so counts as done.
  Signal<int> guideOutgrown;
  // A price in gold cannot be paid. Carries the z order for the recharge screen, if the caller gave one.
  Signal<std::optional<int>> goldShort;
};

}  // namespace dusk
