#pragma once

#include <optional>

#include "engine/base/Signal.h"

namespace dusk {

// The question that follows a price in gold that the player cannot pay.
struct RechargeOffer {
  static RechargeOffer& getInstance();

  // Shows it above whichever screen asked, even one on the scene's top node.
  void open(std::optional<int> zOrder);

  // The player wants the recharge screen, at that z order if one was given.
  Signal<std::optional<int>> accepted;
};

}  // namespace dusk
