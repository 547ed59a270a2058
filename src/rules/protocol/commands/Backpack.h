#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/HeroRow.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// The most goods that one sale or break-down takes.
inline constexpr int kMostWeaponPicks = 10;
inline constexpr int kMostEquipPicks = 20;
inline constexpr int kMostPartPicks = 30;

enum class WearAction { PutOn = 0, TakeOff = 1 };

// Puts on one weapon or any number of clothes, or takes one piece off. What is displaced goes to the bag.
struct WearGoods {
  static constexpr int kCommand = 23;
  WearAction Ty = WearAction::PutOn;
  int HeroId = 0;
  std::vector<PackId> Ids;
  std::optional<int> Position;  // as in a PackRow; absent when clothes are put on
  WIRE_FIELDS(Ty, HeroId, Ids, Position)

  using Reply = EmptyReply;
};

struct BreakDownGoods {
  static constexpr int kCommand = 24;
  std::vector<PackId> IdList;
  WIRE_FIELDS(IdList)

  struct Reply {
    std::vector<PackId> IdList;  // what was broken down
    std::vector<PackRow> Get;
    WIRE_FIELDS(IdList, Get)
  };
};

// Sells weapons, equipment, or whole stacks of weapon parts.
struct SellGoods {
  static constexpr int kCommand = 25;
  std::vector<PackId> IdList;
  WIRE_FIELDS(IdList)

  struct Reply {
    std::vector<PackId> IdList;  // what was sold
    int Coin = 0;                // the gain, not the balance
    WIRE_FIELDS(IdList, Coin)
  };
};

// Each cell costs a bag jade, or gold once those are used up.
struct BuyBagCells {
  static constexpr int kCommand = 32;
  GoodsType Type = GoodsType::INVALID;
  int Num = 0;
  WIRE_FIELDS(Type, Num)

  struct Reply : Balances {
    int Num = 0;  // the cells that are open now
    WIRE_EXTENDS(Balances, Num)
  };
};

struct OpenWeaponSlot {
  static constexpr int kCommand = 38;
  int HeroId = 0;
  int PosiId = 0;  // kWeaponPositionBase + the slot
  WIRE_FIELDS(HeroId, PosiId)

  using Reply = Balances;
};

struct SetPartnerState {
  static constexpr int kCommand = 96;
  int Id = 0;
  HeroState State = HeroState::Fighting;
  WIRE_FIELDS(Id, State)

  using Reply = EmptyReply;
};

}  // namespace dusk
