#pragma once

#include <vector>

#include "rules/protocol/commands/Login.h"

namespace dusk::server {

class Call;

// Fills a new database with the other players that a lone player meets. Does nothing the second time.
void seedRivals(Call& call);

// The rivals, as the hub shows them.
std::vector<Passerby> passersBy(Call& call);

}  // namespace dusk::server
