#pragma once

#include <vector>

#include "rules/protocol/commands/Login.h"

namespace dusk::server {

class Call;

// Fills a new world with the other players that a player meets: people of every level with their partners,
// their gear, titles, flowers and arena scores, in armies, camps and friendships. It draws everything from
// the call's random source, so one seed gives one town. Does nothing the second time.
void seedTown(Call& call);

// Who walks the street: the other real players of the world first, then some of the seeded ones, a few more
// each hour, never more than the street shows at once.
std::vector<Passerby> passersBy(Call& call);

}  // namespace dusk::server
