#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/HeroRow.h"
#include "rules/protocol/PackRow.h"
#include "rules/protocol/Progress.h"

// The commands that lead into a stage and out of it.
namespace dusk {

// An amount of an item or a currency.
struct ItemCount {
  dusk::ItemId ItemId{};
  int Num = 1;
  WIRE_FIELDS(ItemId, Num)
  bool operator==(const ItemCount&) const = default;
};

struct ReportTask {
  static constexpr int kCommand = 14;
  int Id = 0;
  int Current = 0;  // the progress made since the last report
  WIRE_FIELDS(Id, Current)
  using Reply = EmptyReply;
};

struct GetPoints {
  static constexpr int kCommand = 18;
  int City = 1;
  WIRE_FIELDS(City)

  struct Reply {
    std::vector<PointRecord> List;  // of every city, since the client asks only once
    WIRE_FIELDS(List)
  };
};

// The columns of a stage's row that the server may replace for one battle.
struct StageOverrides {
  std::optional<std::string> Scene, BackGround;
  std::optional<std::string> Zname, Gname;
  std::optional<std::vector<int>> CopyMonster1;
  WIRE_FIELDS(Scene, BackGround, Zname, Gname, CopyMonster1)
};

// By monster id, what each monster of that id will drop.
using StageDrops = std::map<int, std::vector<std::vector<ItemCount>>>;

struct EnterStage {
  static constexpr int kCommand = 19;
  std::optional<int> Id;  // a `Copy` row
  WIRE_FIELDS(Id)

  struct Reply : StageOverrides {
    static constexpr int kCheckFirst = 1;
    int State = 0;  // kCheckFirst: no battle until the slider check is passed
    StageDrops BattleRes;
    std::optional<int> gameType;
    WIRE_EXTENDS(StageOverrides, State, BattleRes, gameType)
  };
};

struct HeroExp {
  int HeroId = 0;
  int Num = 0;
  WIRE_FIELDS(HeroId, Num)
};

// What has happened since the battle began, or since its last report.
struct ReportBattle {
  static constexpr int kCommand = 20;
  enum Outcome { kRunning = 0, kWon = 1, kLost = 2 };
  enum Finish { kFinal = 1, kInterim = 2 };
  int Id = 0;
  int IfWin = kRunning;
  int ZomdieNum = 0;
  int Move = 1;  // the control schemes
  int Shoot = 1;
  int ZomBoss = 0;
  std::vector<ItemCount> List;  // picked up
  std::vector<HeroExp> Heros;
  std::vector<ItemCount> UseList;
  int FinishType = kFinal;
  WIRE_FIELDS(Id, IfWin, ZomdieNum, Move, Shoot, ZomBoss, List, Heros, UseList, FinishType)

  struct Reply {
    UserPatch User;
    std::vector<PackRow> Item;
    HeroTable Heros;
    std::optional<ItemCount> Award;  // the free card of a win
    std::optional<int> Sold;         // the silver for goods that found no room in the bag, already in `User`
    WIRE_FIELDS(User, Item, Heros, Award, Sold)
  };
};

struct TurnPaidCard {
  static constexpr int kCommand = 21;
  static constexpr int kGoldPrice = 5;
  int Id = 0;
  WIRE_FIELDS(Id)

  struct Reply : Balances {
    std::vector<PackRow> Item;
    ItemCount Award;
    WIRE_EXTENDS(Balances, Item, Award)
  };
};

enum class RevivePayment { Card = 1, Gold = 2 };

constexpr ItemId reviveCardOf(int heroId) {
  return heroId == kLeadHero ? item::kHeroReviveCard : item::kPartnerReviveCard;
}

struct Revive {
  static constexpr int kCommand = 26;
  static constexpr int kGoldPrice = 5;
  int IsLead = kLeadHero;  // the hero's id
  RevivePayment IsItem = RevivePayment::Card;
  WIRE_FIELDS(IsLead, IsItem)

  struct Reply {
    int Gold = 0;
    WIRE_FIELDS(Gold)
  };
};

struct ReportArena {
  static constexpr int kCommand = 49;
  int Uid = 0;     // the opponent
  int Result = 0;  // 1 won, 2 lost
  WIRE_FIELDS(Uid, Result)

  struct Reply {
    int RankScore = 0;
    int RivalRankScore = 0;
    int AddScore = 0;
    WIRE_FIELDS(RankScore, RivalRankScore, AddScore)
  };
};

struct PassSliderCheck {
  static constexpr int kCommand = 97;
  WIRE_FIELDS()
  using Reply = EmptyReply;
};

}  // namespace dusk
