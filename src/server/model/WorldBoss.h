#pragma once

#include <map>
#include <vector>

#include "rules/tables/JsonMgr.h"

namespace dusk::server {

class Call;

// Who has signed up for each world boss today: a record of the whole world.
struct BossSignUps {
  static constexpr const char* kRecord = "worldBossSignUps";
  int Day = 0;                              // Calendar::day
  std::map<int, std::vector<int>> Players;  // by boss, in the order of signing up
  WIRE_FIELDS(Day, Players)
};

// The player's sign-up of today and whether its challenge is used.
struct BossEntry {
  static constexpr const char* kRecord = "worldBoss";
  int Day = 0;
  int BossId = 0;
  bool Used = false;
  WIRE_FIELDS(Day, BossId, Used)
};

// Signs the player up for the boss today, whoever asks; refuses outside the event's hours, out of the boss's
// level band, a second time in a day and beyond the boss's capacity.
void signUpForWorldBoss(Call& call, const WordBossRow& boss);
// Whether the event runs now, and the seconds until it next begins (0 while it runs).
bool isWorldBossTime(Call& call);
int secondsToWorldBoss(Call& call);

// The world boss whose stage this is, or null.
const WordBossRow* worldBossOf(const JsonMgr& tables, int copyId);
// Refuses a world boss's stage outside the event's hours, without a sign-up for it, or once its challenge is
// used. The challenge is used when the battle begins.
void admitToWorldBoss(Call& call, const WordBossRow& boss);
void useWorldBossChallenge(Call& call);

}  // namespace dusk::server
