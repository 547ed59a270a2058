#pragma once

#include "rules/protocol/commands/Titles.h"

namespace dusk {
struct TitleRow;
}

namespace dusk::server {

class Call;

// The counters of titles that no other record keeps, and which titles the hub has been told of.
struct TitleRecord {
  static constexpr const char* kRecord = "titles";

  int YuanPaid = 0;
  int Training = 0;
  int SeasonRank = 0;  // in the arena's last season; 0 for none
  std::int64_t SeasonEndedAt = 0;
  std::vector<int> Announced;
  WIRE_FIELDS(YuanPaid, Training, SeasonRank, SeasonEndedAt, Announced)
};

// A title is gained once the player has reached its level and met its condition.
TitleState stateOfTitle(Call& call, const TitleRow& title);

// Leaves one newly gained title for the hub to announce, unless another is still waiting.
void announceNewTitle(Call& call);

}  // namespace dusk::server
