#pragma once

#include <string>
#include <vector>

#include "rules/protocol/Command.h"

// The time-limited events and the world boss.
namespace dusk {

// The `Id` of the world boss's row in `TimeLimit`.
inline constexpr int kWorldBossEvent = 1;

struct TimeLimitRow {
  int Id = 0;          // a `TimeLimit` row
  int State = 0;       // 1 while it runs
  int RemainTime = 0;  // seconds until it starts
  WIRE_FIELDS(Id, State, RemainTime)
};

struct GetEvents {
  static constexpr int kCommand = 91;
  WIRE_FIELDS()

  struct Reply {
    std::vector<TimeLimitRow> List;
    WIRE_FIELDS(List)
  };
};

struct SignedUpPlayer {
  std::string Name;
  WIRE_FIELDS(Name)
};

struct WorldBossRow {
  int Id = 0;  // a `WordBoss` row
  std::vector<SignedUpPlayer> UserList;
  int Battle = 0;  // 1: the player is signed up for it
  int State = 0;   // signed up: 1 once the challenge is used
  WIRE_FIELDS(Id, UserList, Battle, State)
};

struct GetWorldBosses {
  static constexpr int kCommand = 92;
  WIRE_FIELDS()

  struct Reply {
    std::vector<WorldBossRow> List;
    int RemainTime = 0;  // seconds until sign-up opens; 0 while it is open
    WIRE_FIELDS(List, RemainTime)
  };
};

// Also the payload of a refusal, so that the screen shows who is signed up all the same.
struct SignUpForBoss {
  static constexpr int kCommand = 93;
  int Id = 0;
  WIRE_FIELDS(Id)

  struct Reply {
    std::vector<SignedUpPlayer> UserList;
    WIRE_FIELDS(UserList)
  };
};

}  // namespace dusk
