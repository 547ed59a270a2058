#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "rules/protocol/wire/Fields.h"

namespace dusk::server {

class Call;

// The goals of the first-to-reach board, in the order of the board.
enum class Goal {
  Level80 = 0,
  Blue,
  Purple,
  Orange,
  Red,
  Stages10,
  Stages50,
  Stages80,
  AllSkills,
  Silver,
  Gold
};
inline constexpr int kGoals = 11;
// The board keeps so many players for each goal.
inline constexpr int kFirstReachers = 5;

struct Reacher {
  int Uid = 0;
  std::int64_t Time = 0;
  WIRE_FIELDS(Uid, Time)
};

// Who of a world reached each goal first, in order.
struct FirstToReach {
  static constexpr const char* kRecord = "firsts";
  std::map<int, std::vector<Reacher>> Goals;  // by Goal
  bool Opened = false;                        // those who reached a goal before it was kept are entered
  WIRE_FIELDS(Goals, Opened)
};

// The super-hard stages of the last mode that a player has cleared.
int superHardCleared(Call& call, int uid);

// Whether a player stands at a goal now.
bool hasReached(Call& call, int uid, Goal goal);

// Enters the player, at the call's time, on every goal that he stands at and whose list has room. The first
// call in a world enters everyone who stands at a goal already.
void noteReached(Call& call, int uid);

}  // namespace dusk::server
