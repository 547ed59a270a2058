#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"

namespace dusk {

// Every player has so many flowers a day to give for nothing; each one beyond costs silver.
inline constexpr int kFreeFlowersPerDay = 5;
inline constexpr int kFlowerSilver = 500;

// A player in the friend, request and suggestion lists.
struct FriendRecord {
  int Uid = 0;
  std::string Name;
  int Level = 0;
  int Capa = 0;  // combat power
  WIRE_FIELDS(Uid, Name, Level, Capa)
};

// `Ty` of a flower record: which way the flowers went, seen from the player.
inline constexpr int kFlowersReceived = 0;
inline constexpr int kFlowersGiven = 1;

// Flowers that passed between the player and another.
struct FlowerRecord {
  int Ty = kFlowersReceived;
  std::string Name;  // the other player
  int Num = 0;
  std::int64_t Time = 0;
  WIRE_FIELDS(Ty, Name, Num, Time)
};

struct FriendList {
  std::vector<FriendRecord> List;
  WIRE_FIELDS(List)
};

struct GetFriends {
  static constexpr int kCommand = 118;
  WIRE_FIELDS()

  struct Reply : FriendList {
    int FriendNum = 0;
    int FlowerUse = 0;  // free flowers given today
    WIRE_EXTENDS(FriendList, FriendNum, FlowerUse)
  };
};

struct GetFriendRequests {
  static constexpr int kCommand = 119;
  WIRE_FIELDS()
  using Reply = FriendList;
};

struct GetSuggestedFriends {
  static constexpr int kCommand = 120;
  WIRE_FIELDS()
  using Reply = FriendList;
};

struct AskFriend {
  static constexpr int kCommand = 121;
  int Fuid = 0;
  WIRE_FIELDS(Fuid)
  using Reply = EmptyReply;
};

struct AcceptFriend {
  static constexpr int kCommand = 122;
  int Fuid = 0;
  WIRE_FIELDS(Fuid)
  using Reply = EmptyReply;
};

struct RefuseFriend {
  static constexpr int kCommand = 123;
  int Fuid = 0;
  WIRE_FIELDS(Fuid)
  using Reply = EmptyReply;
};

struct EndFriendship {
  static constexpr int kCommand = 124;
  int Fuid = 0;
  WIRE_FIELDS(Fuid)
  using Reply = EmptyReply;
};

struct GetFlowerRecords {
  static constexpr int kCommand = 133;
  WIRE_FIELDS()

  struct Reply {
    std::vector<FlowerRecord> List;
    WIRE_FIELDS(List)
  };
};

// Free flowers go first; the rest cost kFlowerSilver each. A player may give to themself.
struct GiveFlowers {
  static constexpr int kCommand = 101;
  int Uid = 0;  // the receiver
  int Num = 0;
  WIRE_FIELDS(Uid, Num)

  struct Reply {
    int Coin = 0;         // the giver's silver
    int Rank = 0;         // the receiver's place among all by flowers received, from 1
    int Score = 0;        // the receiver's flowers received
    int FreeFlowers = 0;  // the giver's free flowers left today
    WIRE_FIELDS(Coin, Rank, Score, FreeFlowers)
  };
};

// Another player as the profile shows them.
struct ProfileUser {
  std::string Name;
  int Level = 0;
  int Capa = 0;
  int Title = 0;  // 0 for none
  WIRE_FIELDS(Name, Level, Capa, Title)
};

struct ProfileHero {
  std::string WeaponPosi;  // the open weapon positions, "101,102"
  WIRE_FIELDS(WeaponPosi)
};

// What the lead hero wears: `Type` is a GoodsType, `Position` the slot, 100 + the slot for a weapon.
struct ProfileGoods {
  int Type = 0;
  int Position = 0;
  int ItemId = 0;
  int Level = 1;
  std::string Part;  // the fitted parts, "" for none
  WIRE_FIELDS(Type, Position, ItemId, Level, Part)
};

struct PlayerProfile {
  ProfileUser User;
  ProfileHero Hero;
  std::vector<ProfileGoods> Equips;
  WIRE_FIELDS(User, Hero, Equips)
};

struct ViewPlayer {
  static constexpr int kCommand = 125;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = PlayerProfile;
};

}  // namespace dusk
