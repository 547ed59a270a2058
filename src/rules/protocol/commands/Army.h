#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// What the army asks and pays, fixed alike in the screens and on the server.
namespace army {
inline constexpr int kFoundLevel = 35;
inline constexpr int kFoundGold = 300;
inline constexpr int kLongestName = 8;  // characters
inline constexpr int kLongestNotice = 60;
inline constexpr int kDonationGold = 20;
inline constexpr int kDonationGoldGx = 100;
inline constexpr int kDonationSilver = 30000;
inline constexpr int kDonationSilverGx = 70;
inline constexpr int kDonationsPerDay = 5;  // of each kind
inline constexpr int kRowsPerFetch = 30;
inline constexpr int kCityTriesPerDay = 2;
inline constexpr int kCityFirstHour = 10;  // challenges are open from 10:00 to midnight
// The player's permission to apply, in the list of armies.
inline constexpr int kMayApply = 0;
inline constexpr int kMayNotApply = 1;
}  // namespace army

// The player's own army.
struct MyArmyRecord {
  std::string Name;
  int DutyId = 9;  // a row of `ArmyName`; 1 is the commander
  int Level = 1;   // a row of `Army`
  int Gx = 0;      // toward the next level
  int MyGx = 0;
  int GxGoldNum = 0;  // donations left today
  int GxCoinNum = 0;
  std::string Notice;
  int Num = 0;          // members
  int RewardState = 0;  // 0 while today's post reward waits
  WIRE_FIELDS(Name, DutyId, Level, Gx, MyGx, GxGoldNum, GxCoinNum, Notice, Num, RewardState)
};

// An army of the ranking.
struct ArmyListRow {
  std::optional<int> Rank;
  int ArmyId = 0;
  std::string Name;
  std::string Commander;
  int Level = 1;
  int Num = 0;
  int State = 0;  // 1 once the player has applied to it
  WIRE_FIELDS(Rank, ArmyId, Name, Commander, Level, Num, State)
};

// A member, or a player who asks to become one (who has no `Gx`).
struct ArmyMemberRow {
  int Uid = 0;
  std::string Name;
  int Level = 0;
  int Capa = 0;
  std::optional<int> Gx;
  WIRE_FIELDS(Uid, Name, Level, Capa, Gx)
};

// What a player without an army is shown.
struct ArmyListing {
  std::vector<ArmyListRow> List;
  std::optional<int> State;  // army::kMayApply or kMayNotApply; missing counts as the latter
  WIRE_FIELDS(List, State)
};

struct GetArmy {
  static constexpr int kCommand = 60;
  WIRE_FIELDS()

  struct Reply {
    std::optional<MyArmyRecord> MyArmy;  // or else the listing
    std::optional<std::vector<ArmyListRow>> List;
    std::optional<int> State;
    WIRE_FIELDS(MyArmy, List, State)
  };
};

struct GetArmyRanking {
  static constexpr int kCommand = 61;
  int Skip = 1;  // the first place wanted, from 1
  int Limit = army::kRowsPerFetch;
  WIRE_FIELDS(Skip, Limit)

  struct Reply {
    std::vector<ArmyListRow> List;
    WIRE_FIELDS(List)
  };
};

// Takes a soul stone when the player has one, else the gold.
struct FoundArmy {
  static constexpr int kCommand = 62;
  std::string Name;
  WIRE_FIELDS(Name)

  struct Reply : Balances {
    MyArmyRecord MyArmy;
    WIRE_EXTENDS(Balances, MyArmy)
  };
};

struct ApplyToArmy {
  static constexpr int kCommand = 63;
  int ArmyId = 0;
  WIRE_FIELDS(ArmyId)
  using Reply = EmptyReply;
};

struct ArmyMemberList {
  std::vector<ArmyMemberRow> List;
  WIRE_FIELDS(List)
};

struct GetArmyRequests {
  static constexpr int kCommand = 64;
  WIRE_FIELDS()
  using Reply = ArmyMemberList;
};

struct AcceptArmyRequest {
  static constexpr int kCommand = 65;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = EmptyReply;
};

struct RefuseArmyRequest {
  static constexpr int kCommand = 66;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = EmptyReply;
};

// In order of post.
struct GetArmyMembers {
  static constexpr int kCommand = 67;
  WIRE_FIELDS()
  using Reply = ArmyMemberList;
};

struct ExpelArmyMember {
  static constexpr int kCommand = 68;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = EmptyReply;
};

struct WriteArmyNotice {
  static constexpr int kCommand = 69;
  std::string Notice;
  WIRE_FIELDS(Notice)
  using Reply = EmptyReply;
};

// The day's reward of the player's post.
struct ClaimPostReward {
  static constexpr int kCommand = 70;
  WIRE_FIELDS()
  using Reply = RewardReply;
};

struct DonateToArmy {
  static constexpr int kCommand = 71;
  static constexpr int kGold = 0;
  static constexpr int kSilver = 1;
  int Ty = kGold;
  WIRE_FIELDS(Ty)

  struct Reply {
    int Level = 1;
    int Gx = 0;
    int Coin = 0;
    int Gold = 0;
    int DutyId = 9;
    int MyGx = 0;
    WIRE_FIELDS(Level, Gx, Coin, Gold, DutyId, MyGx)
  };
};

// Leaves the army, or disbands it when the commander is alone in it.
struct LeaveArmy {
  static constexpr int kCommand = 72;
  WIRE_FIELDS()
  using Reply = ArmyListing;
};

// One city of the fight, as the player's army stands there this week.
struct CityFightRow {
  int CityId = 0;  // a row of `ArmyFight`
  std::string HoldArmyName;
  int TopPoint = 0;
  std::string TopArmyName;
  int OurPoint = 0;
  int DayAward = 0;  // CityAward below
  WIRE_FIELDS(CityId, HoldArmyName, TopPoint, TopArmyName, OurPoint, DayAward)
};

// `DayAward`: what the player may do at a city today.
enum CityAward { kCityChallenge = 0, kCityRewardWaits = 1, kCityRewardTaken = 2, kCityNothing = 3 };

struct GetCityFight {
  static constexpr int kCommand = 98;
  WIRE_FIELDS()

  struct Reply {
    std::vector<CityFightRow> Lits;
    WIRE_FIELDS(Lits)
  };
};

struct ClaimCityReward {
  static constexpr int kCommand = 99;
  int CityId = 0;
  WIRE_FIELDS(CityId)
  using Reply = RewardReply;
};

}  // namespace dusk
