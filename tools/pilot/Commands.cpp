/*
 * Builds one Commands value by passing it through each add function in turn, then hands it to the
 * caller.
 */
#include "pilot/Commands.h"

namespace dusk::pilot {

Commands allCommands() {
  Commands commands;
  addHubCommands(commands);
  addBattleCommands(commands);
  addGuideCommands(commands);
  addFightCommands(commands);
  addMonkeyCommands(commands);
  addPlayerCommands(commands);
  addReportCommands(commands);
  addClockCommands(commands);
  addLifeCommands(commands);
  return commands;
}

}  // namespace dusk::pilot
