#pragma once

#include <cstdint>

#include "rules/protocol/wire/Fields.h"

namespace dusk::server {

class Call;

// Which arena season of a world has been closed: ranked, titled and paid.
struct SeasonLedger {
  static constexpr const char* kRecord = "seasons";
  int Closed = -1;  // -1 before the world's first season began
  WIRE_FIELDS(Closed)
};

namespace town {

// Closes the season before the calendar's, once: ranks the world by its score, gives the first places their
// season titles, and sends each player who scored his prize by mail. Call it at the moment the season ended.
void closeSeason(Call& call);

}  // namespace town
}  // namespace dusk::server
