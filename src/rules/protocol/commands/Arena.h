#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/HeroRow.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// What the arena charges; the screen checks these before it asks, the server charges them.
inline constexpr int kRematchSilver = 500;
inline constexpr int kChallengePackGold = 5;
inline constexpr int kChallengePackSize = 5;
// Free challenges a day.
inline constexpr int kDailyChallenges = 10;

// A matched rival as the arena shows it.
struct ArenaRival {
  int Uid = 0;
  std::string Name;
  int Level = 0;
  int RankId = 0;  // military rank, 0 for none
  int RankScore = 0;
  double WinPro = 0;  // 0 to 1
  int Capa = 0;
  std::vector<int> Items;  // what the rival wears: a weapon, the clothes of slots 1 to 4, a fashion
  WIRE_FIELDS(Uid, Name, Level, RankId, RankScore, WinPro, Capa, Items)
};

struct GetArena {
  static constexpr int kCommand = 46;
  WIRE_FIELDS()

  struct Reply {
    int RankScore = 0;  // this season's
    double WinPro = 0;
    int FightNum = 0;  // challenges left today
    int RankId = 0;
    std::optional<ArenaRival> Rival;  // absent, or anything but a record: none yet
    WIRE_FIELDS(RankScore, WinPro, FightNum, RankId, Rival)
  };
};

// Free while the player has no rival, else it costs kRematchSilver.
struct MatchRival {
  static constexpr int kCommand = 47;
  WIRE_FIELDS()

  struct Reply {
    std::optional<ArenaRival> Rival;
    std::optional<int> Coin;  // after a paid match
    WIRE_FIELDS(Rival, Coin)
  };
};

// Takes one challenge and answers the opponent's lead hero as it stands, to be fought by the AI.
struct ChallengeRival {
  static constexpr int kCommand = 48;
  int Uid = 0;
  WIRE_FIELDS(Uid)

  struct Reply {
    int Title = 0;  // worn
    int Vip = 0;
    std::vector<PackRow> Equips;  // what the hero wears, weapons at 100 + their slot
    HeroRow Hero;
    WIRE_FIELDS(Title, Vip, Equips, Hero)
  };
};

struct BuyChallenges {
  static constexpr int kCommand = 52;
  WIRE_FIELDS()

  struct Reply {
    int FightNum = 0;
    int Gold = 0;
    WIRE_FIELDS(FightNum, Gold)
  };
};

}  // namespace dusk
