#pragma once

#include <string>

namespace dusk {

// A rank of the arena, which begins at the score `Rank`.
struct MilitaryRankRow {
  static constexpr const char* kTable = "MilitaryRank";
  int Id = 0;
  std::string Name;
  int Rank = 0;
};

// The score that a place of the arena's season wins, from place 1.
struct ArenaRow {
  static constexpr const char* kTable = "Arena";
  int Id = 0;
  int Award = 0;
};

// A title and its two bonuses.
struct TitleRow {
  static constexpr const char* kTable = "Title";
  int Id = 0;
  std::string Name;
  int Condition = 0;  // what earns it, 1 to 10
  int Num = 0;
  int Lv = 0;
  int PId = 0;         // display order
  int Property1 = -1;  // 1 life, 2 damage, 3 regeneration, 4 head armour, 5 experience; -1 none
  int Percent1 = 0;
  int Property2 = -1;
  int Percent2 = 0;
  int Time = -1;  // lifetime in seconds; -1 permanent
};

// The privileges of VIP level `Vip`, the row's position.
struct VipRow {
  static constexpr const char* kTable = "Vip";
  int Vip = 0;
  int Gold = 0;  // bought in all
  int AwardId = 0;
  int HurtPer = 0;
  int LivePer = 0;
  int ArmorHeadPer = 0;
  int Exp = 0;
  int Bottle = 0;
  int Caisson = 0;
  int Revive = 0;
  int BuyEquip = 0;
  int BuyStone = 0;
  int BuyWuqi = 0;
};

// A top-up tier.
struct RechargeRow {
  static constexpr const char* kTable = "Recharge";
  int Id = 0;
  int Rmb = 0;
  int Gold = 0;
};

// The reward for the first top-up.
struct RechargeAwardRow {
  static constexpr const char* kTable = "RechargeAward";
  int Id = 0;
  int Rmb = 0;
  int AwardId = 0;
};

// The level at which the feature `Id` opens.
struct OpeningRow {
  static constexpr const char* kTable = "Opening";
  int Id = 0;
  int Lv = 0;
  std::string Name;
  std::string Describe;
};

}  // namespace dusk
