#pragma once

namespace dusk::server {
class Call;
}

namespace dusk::pilot {

// Gives the call's player that level, every hero fitting gear, money to spend, and no tutorial left.
void makeVeteran(server::Call& call, int level);

}  // namespace dusk::pilot
