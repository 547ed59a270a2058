#pragma once

#include <string>
#include <vector>

#include "rules/Ids.h"
#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// The four shops, which are also the `Type` of their commands.
enum class ShopType { GOLD = 1, SILVER = 2, SCORE = 3, LIMIT = 4 };

// One offer of a shop as the server hands it out.
struct ShopItemRecord {
  int SId = 0;  // from 1 within its shop, without gaps
  dusk::ItemId ItemId{};
  int ItemNum = 1;  // goods that one purchase gives
  int Num = 0;      // the price of one purchase
  int Rank = -1;    // the lowest military rank that may buy; -1 for none
  int Time = -1;    // the goods' lifetime in seconds; -1 for none
  WIRE_FIELDS(SId, ItemId, ItemNum, Num, Rank, Time)
};

struct GetShop {
  static constexpr int kCommand = 33;
  ShopType Type = ShopType::GOLD;
  WIRE_FIELDS(Type)

  struct Reply {
    std::vector<ShopItemRecord> ItemList;
    WIRE_FIELDS(ItemList)
  };
};

// Buys an offer `Num` times over.
struct BuyGoods {
  static constexpr int kCommand = 34;
  ShopType Type = ShopType::GOLD;
  int SId = 0;
  int Num = 1;
  WIRE_FIELDS(Type, SId, Num)

  using Reply = RewardReply;
};

}  // namespace dusk
