#pragma once

#include "rules/Ids.h"
#include "rules/tables/Kinds.h"

namespace dusk {

// The size of the bag of one goods type.
struct BackpackRow {
  static constexpr const char* kTable = "Backpack";
  GoodsType Type = GoodsType::INVALID;
  int Num = 0;  // cells of a new player
  int Max = 0;
  int Gold = 0;  // price of one more cell
};

// The price of a hero's weapon slot. The position is the slot, `Id` is 100 more.
struct WeaponSlotRow {
  static constexpr const char* kTable = "WeaponSlot";
  int Id = 0;
  int Lv = 0;
  dusk::ItemId ItemId{};
  int Num = 0;
};

// A box of the arsenal. It yields one of four qualities, with chances in percent.
struct ArsenalRow {
  static constexpr const char* kTable = "Arsenal";
  int Id = 0;
  int Type = 0;  // the tab: 1 equipment, 2 weapons, 3 activity
  int SubType = 0;
  int Rank = 0;
  dusk::ItemId ItemId{};
  int Num = 0;
  int Quality1 = 0;
  int Quality2 = 0;
  int Quality3 = 0;
  int Quality4 = 0;
  int Probability1 = 0;
  int Probability2 = 0;
  int Probability3 = 0;
  int Probability4 = 0;
};

// A trade of many boxes for a better one.
struct ExchangeRow {
  static constexpr const char* kTable = "Exchange";
  int Id = 0;
  ItemId NeedItem{};
  int NeedNum = 0;
  int Silver = 0;
  ItemId ExItem{};
  int ExNum = 0;
};

// The cost of upgrading (`ItemUpdate`) or rebuilding (`ItemCast`) an item of level `Lv`, the row's position.
struct ItemCostRow {
  static constexpr const char* kTable = "ItemUpdate or ItemCast";
  int Lv = 0;
  dusk::ItemId ItemId{};
  int Num = 0;
  int Silver = 0;
};

// The cost of a vehicle's upgrade from level `Id` (`CarryingUpdate`) or of intensify step `Id`
// (`CarryingCast`).
struct CarryingCostRow {
  static constexpr const char* kTable = "CarryingUpdate or CarryingCast";
  int Id = 0;
  dusk::ItemId ItemId{};
  int Num = 0;
  int Silver = 0;
};

// A link of a weapon part chain: three of `ItemId` compound into one `NextId`, which is -1 at the top.
struct ComponentRow {
  static constexpr const char* kTable = "Component";
  dusk::ItemId ItemId{};
  dusk::ItemId NextId{};
  int Silver = 0;
};

// What breaking down the item `Id` yields.
struct SplitRow {
  static constexpr const char* kTable = "Split";
  dusk::ItemId Id{};
  dusk::ItemId ItemId{};
  int Num = 0;
};

}  // namespace dusk
