#pragma once

#include <string>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"
#include "rules/protocol/wire/Value.h"

// Sign-in, the day's activeness and the level gifts.
namespace dusk {

// The rewards of a sign-in tab: `Award` groups.
struct SignTabReward {
  int Day = 0;  // the sign-ins of the month that it needs; 1 for the daily tab
  int Award = 0;
  int VipAward = 0;
  WIRE_FIELDS(Day, Award, VipAward)
};

struct GetSignIn {
  static constexpr int kCommand = 4;
  WIRE_FIELDS()

  struct Reply {
    int Month = 1;  // of the server's calendar
    int Day = 1;
    std::string Days;  // the days signed this month, "1,2,5"
    int Num = 0;       // sign-ins this month
    std::vector<SignTabReward> Reward;
    std::string NumReward;     // the tab days whose reward has been taken
    std::string NumVipReward;  // and whose VIP reward
    int State = 0;             // 1: signed today
    int VipState = 0;          // 1: today's VIP reward taken
    WIRE_FIELDS(Month, Day, Days, Num, Reward, NumReward, NumVipReward, State, VipState)
  };
};

enum class SignInClaim { Normal = 0, Vip = 1 };

struct ClaimSignIn {
  static constexpr int kCommand = 5;
  SignInClaim Ty = SignInClaim::Normal;
  int Num = 1;  // the tab's day; 1 signs today
  WIRE_FIELDS(Ty, Num)
  using Reply = RewardReply;
};

// What counts towards the day's activeness: the ids of the `Active` rows.
enum class Activity {
  SignIn = 1,
  FindTreasureTask,
  EverydayTask,
  CatchBossTask,
  StageBattle,
  HardModeBattle,
  ArenaBattle,
  ArmyDonation,
  GoldSpent,
};

enum class ActivityType { ACTIVITY_GIFTBAG = 1, LEVEL_GIFTBAG = 2 };

// Gift states as the server sends them; the screen tells reached from unreached itself.
inline constexpr int kGiftOpen = 0, kGiftTaken = 1;

struct ActiveTaskRow {
  int Id = 0;  // an `Active` row
  int MaxNum = 0;
  int Num = 0;
  WIRE_FIELDS(Id, MaxNum, Num)
};

struct GiftItem {
  dusk::ItemId ItemId{};
  int Num = 0;
  WIRE_FIELDS(ItemId, Num)
};

struct ActiveChestRow {
  int Id = 0;
  int ActiveNum = 0;
  std::vector<GiftItem> Award;
  int State = kGiftOpen;
  WIRE_FIELDS(Id, ActiveNum, Award, State)
};

struct LevelGiftRow {
  int Id = 0;
  int Level = 0;
  std::vector<GiftItem> Award;
  int State = kGiftOpen;
  WIRE_FIELDS(Id, Level, Award, State)
};

struct ActivenessData {
  int Active = 0;  // points of today, out of 100
  std::vector<ActiveTaskRow> List;
  std::vector<ActiveChestRow> Awards;
  WIRE_FIELDS(Active, List, Awards)
};

// An activity of the screen; its `Data` is an ActivenessData for the activeness gift bag and a list of
// LevelGiftRow for the level gifts.
struct ActivityEntry {
  ActivityType Id = ActivityType::ACTIVITY_GIFTBAG;
  std::string Name;
  wire::Value Data;
  WIRE_FIELDS(Id, Name, Data)
};

struct GetActivity {
  static constexpr int kCommand = 84;
  WIRE_FIELDS()

  struct Reply {
    std::vector<ActivityEntry> List;
    WIRE_FIELDS(List)
  };
};

struct ClaimActiveChest {
  static constexpr int kCommand = 85;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = RewardReply;
};

struct ClaimLevelGift {
  static constexpr int kCommand = 86;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = RewardReply;
};

}  // namespace dusk
