#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"

namespace dusk {

// The leaderboards, numbered as `Ty` of the command and as the kind buttons of the screen.
enum class RANKLIST_TYPE {
  RANK_LV = 1,
  RANK_CAPA = 2,
  RANK_HP = 3,
  RANK_RIFLE = 4,  // to RANK_GUN: the weapons of gun types 1 to 5
  RANK_SNIPER = 5,
  RANK_SHOTGUN = 6,
  RANK_ROCKET = 7,
  RANK_GUN = 8,
  RANK_ZOM_BOSS = 9,
  RANK_DIE = 10,
  RANK_PURGATORY = 11,
};
inline constexpr int kBoardKinds = 11;

// At most so many rows go in one answer, and places count from 1.
inline constexpr int kMostBoardRows = 100;

// A row of a leaderboard. On the weapon boards the row is a weapon: `Name` is its owner, `Capa` its power and
// `HpOrScore` its item id; on the first three `HpOrScore` is the hit points, on the last three the count.
struct RankRow {
  int Uid = 0;
  int Rank = 0;  // on the whole board, from 1
  std::string Name;
  int Level = 0;
  int Capa = 0;
  std::int64_t HpOrScore = 0;
  WIRE_FIELDS(Uid, Rank, Name, Level, Capa, HpOrScore)
};

struct GetLeaderboard {
  static constexpr int kCommand = 75;
  int Ty = 1;
  int Start = 1;  // the places asked for, both included
  int End = 30;
  WIRE_FIELDS(Ty, Start, End)

  struct Reply {
    std::vector<RankRow> List;
    int MyRank = 0;  // 0: not on the board
    std::int64_t MyScore = 0;
    WIRE_FIELDS(List, MyRank, MyScore)
  };
};

// A row of the flower hall of fame.
struct FlowerRankRow {
  int Uid = 0;
  int Rank = 0;
  std::string Name;
  int Level = 0;
  int Capa = 0;
  int Vip = 0;
  int Flowers = 0;  // received, ever
  WIRE_FIELDS(Uid, Rank, Name, Level, Capa, Vip, Flowers)
};

struct GetFlowerRanks {
  static constexpr int kCommand = 100;
  int Start = 1;
  int End = 30;
  WIRE_FIELDS(Start, End)

  struct Reply {
    std::vector<FlowerRankRow> List;
    int MyRank = 0;
    int MyScore = 0;      // the player's flowers received
    int FreeFlowers = 0;  // left to give today
    WIRE_FIELDS(List, MyRank, MyScore, FreeFlowers)
  };
};

// One of the first players to reach a goal, in the order they reached it.
struct FirstReacher {
  int Uid = 0;
  std::string Name;
  std::int64_t Time = 0;  // Unix time
  WIRE_FIELDS(Uid, Name, Time)
};

// The first five to reach each goal.
struct GetFirstToReach {
  static constexpr int kCommand = 80;
  WIRE_FIELDS()

  struct Reply {
    std::vector<FirstReacher> Level;   // the lead hero at level 80
    std::vector<FirstReacher> EquipA;  // wearing all four clothes of blue quality or better
    std::vector<FirstReacher> EquipB;  // purple
    std::vector<FirstReacher> EquipC;  // orange
    std::vector<FirstReacher> EquipD;  // red
    std::vector<FirstReacher> Fb10;    // super-hard stages of the last mode cleared
    std::vector<FirstReacher> Fb50;
    std::vector<FirstReacher> Fb80;
    std::vector<FirstReacher> Skill;  // every skill learnt
    std::vector<FirstReacher> Coin;   // a million silver
    std::vector<FirstReacher> Gold;   // ten thousand gold
    WIRE_FIELDS(Level, EquipA, EquipB, EquipC, EquipD, Fb10, Fb50, Fb80, Skill, Coin, Gold)
  };
};

}  // namespace dusk
