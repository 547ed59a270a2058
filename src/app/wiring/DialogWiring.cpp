/*
 * Opens the recharge offer when the player's gold falls short, passing on the sender's z-order.
 */
#include "app/wiring/Topics.h"
#include "player/PlayerSignals.h"
#include "ui/dialog/RechargeOffer.h"

namespace dusk {

void wireDialogs(Game& game) {
  PlayerSignals::getInstance().goldShort.connect(
      game, [](std::optional<int> zOrder) { RechargeOffer::getInstance().open(zOrder); });
}

}  // namespace dusk
