#pragma once

#include <cstdint>
#include <map>

#include "rules/Ids.h"
#include "rules/protocol/wire/Fields.h"

namespace dusk::server {

// The stage that a player entered last, and what its reports may still claim.
struct LastBattle {
  static constexpr const char* kRecord = "battle";

  int CopyId = 0;
  bool Running = false;
  bool PaidCardOpen = false;  // it is won, and the card for gold has not been bought
  std::map<ItemId, int> DropsLeft;
  int ExpLeft = 0;
  std::int64_t EnteredAt = 0;  // Unix time
  WIRE_FIELDS(CopyId, Running, PaidCardOpen, DropsLeft, ExpLeft, EnteredAt)
};

// Now and then a player has to show, with the slider, that a person is playing.
struct SliderCheck {
  static constexpr const char* kRecord = "slider";

  int Entries = 0;  // stages entered since the last check
  bool Due = false;
  std::int64_t DueSince = 0;  // Unix time
  int Passes = 0;
  std::int64_t PassedAt = 0;
  WIRE_FIELDS(Entries, Due, DueSince, Passes, PassedAt)
};

// What a player has done in all battles so far.
struct Career {
  static constexpr const char* kRecord = "career";

  std::int64_t Kills = 0;
  std::int64_t Bosses = 0;
  std::int64_t Wins = 0;
  std::int64_t Deaths = 0;  // of the lead hero: revivals and lost battles
  std::int64_t SilverEarned = 0;
  WIRE_FIELDS(Kills, Bosses, Wins, Deaths, SilverEarned)
};

}  // namespace dusk::server
