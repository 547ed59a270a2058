#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"

namespace dusk {

// A row of the arena's season ranking.
struct ArenaRankRow {
  int Rank = 0;  // from 1
  int Uid = 0;
  std::string Name;
  int Level = 0;
  int Capa = 0;
  int RankScore = 0;   // this season's score
  int RankId = 0;      // the military rank; 0 for none
  int ScoreAward = 0;  // the season prize of this place, in score
  WIRE_FIELDS(Rank, Uid, Name, Level, Capa, RankScore, RankId, ScoreAward)
};

// At most so many ranks go in one answer.
inline constexpr int kMostArenaRankRows = 100;

struct GetArenaRanks {
  static constexpr int kCommand = 50;
  int Start = 1;  // the places asked for, both included
  int End = 25;
  WIRE_FIELDS(Start, End)

  struct Reply {
    std::vector<ArenaRankRow> List;
    int MyRank = 0;  // 0 while the player is not ranked
    int Score = 0;   // the player's season score
    WIRE_FIELDS(List, MyRank, Score)
  };
};

// One of the player's fights in the arena.
struct ArenaRecordRow {
  int Ty = 0;  // 0 the player challenged the rival, 1 the rival challenged the player
  std::string RivalName;
  int Result = 0;    // 2 the player lost, 1 he won
  int GetScore = 0;  // the change of the player's season score
  std::int64_t Ctime = 0;
  WIRE_FIELDS(Ty, RivalName, Result, GetScore, Ctime)

  static constexpr int kLost = 2;
};

struct GetArenaRecords {
  static constexpr int kCommand = 51;
  WIRE_FIELDS()

  struct Reply {
    std::vector<ArenaRecordRow> List;
    WIRE_FIELDS(List)
  };
};

}  // namespace dusk
