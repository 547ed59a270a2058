#pragma once

#include <optional>

#include "engine/base/Signal.h"
#include "rules/protocol/wire/Value.h"

namespace dusk {

// Everything that the navigator can open. Tables refer to these numbers.
enum class FuncType {
  Exit = 0,
  Point = 1,  // stage select
  Pack = 2,
  Task = 3,
  Skill = 4,
  Arsenal = 5,
  Title = 6,
  Vip = 7,
  Recast = 8,  // the forge
  Mail = 9,
  Qd = 10,  // sign-in
  Shop = 11,
  Part = 12,
  Pvp = 13,
  Army = 14,  // leads to one of 17 and 18
  Rank = 15,
  Activity = 16,
  ArmyLayerOfArmy = 17,
  ArmyLayerOfArmyList = 18,
  Set = 19,
  ChengJu = 20,  // the first-to-reach board
  FirstPay = 21,
  GoBattle = 22,  // walks the hero to the portal
  Strong = 23,    // tips on getting stronger
  Chat = 24,
  Carrier = 25,
  TimeLimit = 26,  // opens nothing
  WorldBoss = 27,
  HuoDong = 28,  // time-limited events
  HallOfFame = 29,
  TrainingCamp = 30,
  Friend = 31,
};

// What a caller may add to a screen's id. Each screen reads its own and ignores the rest.
struct ScreenArgs {
  bool fromNpc = false;  // the NPC's introduction comes first
  int city = 1;          // Point
  std::optional<int> tab;
  bool keepOpen = false;      // Vip: leaves the shop or arena open underneath
  std::optional<int> zOrder;  // Vip
  // The reply to the opening command, which the navigator fills in; callers give it for ids 17 and 18.
  wire::Value payload;
};

// The way to the navigator for the folders below it, such as a battle's revive dialog.
struct ScreenRequests {
  static ScreenRequests& getInstance();

  Signal<FuncType, const ScreenArgs&> open;
  // The recharge screen is about to cover a running battle.
  Signal<> coveringBattle;
};

}  // namespace dusk
