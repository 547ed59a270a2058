/*
 * Finds the battle's HUD and formats clock times.
 */
#include "battle/flow/FlowHud.h"

#include <fmt/format.h>

#include "battle/world/GameTools.h"

namespace dusk {

FlowHud* FlowHud::current() { return dynamic_cast<FlowHud*>(GameTools::getInstance().getUIBattle()); }

std::string clockText(int seconds) {
  // Overrun countdowns stay at "00:00"; 3675 seconds read "01:15".
  seconds = std::max(seconds, 0);
  return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace dusk
