#pragma once

#include <functional>
#include <map>
#include <string>

#include "pilot/Arguments.h"
#include "rules/protocol/wire/Value.h"

namespace dusk::pilot {

class Pilot;

// The members of a command's answer, besides "ok".
using Answer = wire::Value::Object;

// What the pilot understands. Each file of commands/ adds its own; `allCommands` lists those files.
struct Commands {
  std::map<std::string, std::function<Answer(Pilot&, Arguments&)>, std::less<>> byName;
  // The members of the answer to `state`.
  std::map<std::string, std::function<wire::Value(Pilot&)>> stateFields;
};

Commands allCommands();

void addHubCommands(Commands& commands);
void addBattleCommands(Commands& commands);
void addGuideCommands(Commands& commands);
void addFightCommands(Commands& commands);
void addMonkeyCommands(Commands& commands);
void addPlayerCommands(Commands& commands);
void addReportCommands(Commands& commands);
void addClockCommands(Commands& commands);
void addLifeCommands(Commands& commands);

}  // namespace dusk::pilot
