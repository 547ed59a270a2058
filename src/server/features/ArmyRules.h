#pragma once

// What the army's handlers and its seeded players both ask of an army and its cities.

#include "rules/protocol/commands/Army.h"
#include "server/dispatch/Call.h"
#include "server/world/TownRecords.h"

namespace dusk::server {

class Handlers;

namespace armyRules {

// The caller's army; refuses one who is in none.
Army& ownArmy(Call& call);
bool isFull(Call& call, const Army& army);
// `army::kMayApply` when the caller is in no army and has not left one lately.
int permissionOf(Call& call);
// The army as the caller, one of its members, sees it.
MyArmyRecord recordOf(Call& call, const Army& army);
// The city whose stage that is, or null.
const ArmyFightRow* cityOfStage(const JsonMgr& tables, int copyId);

}  // namespace armyRules

// The handlers of the cities, and what the seeded players do in the armies.
void addArmyCities(Handlers& handlers);
void addArmyBots(Handlers& handlers);

}  // namespace dusk::server
