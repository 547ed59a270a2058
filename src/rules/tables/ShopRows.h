#pragma once

#include <string>

#include "rules/Ids.h"

namespace dusk {

// An offer of a shop. Only the server reads these rows: it hands them out and charges by them.
struct ShopRow {
  static constexpr const char* kTable = "Shop";
  int Type = 0;  // 1 gold, 2 silver, 3 score, 4 limited
  int SId = 0;   // from 1 within its shop
  dusk::ItemId ItemId{};
  int ItemNum = 0;           // goods that one purchase gives
  int Num = 0;               // the price of one purchase
  dusk::ItemId MoneyType{};  // the currency, as a pseudo item
  int BuyNum = -1;           // purchases allowed a day; -1 without limit
  int Rank = -1;             // the military rank needed; -1 for none
};

// Goods of the black market by level and quality.
struct BlackMarketRow {
  static constexpr const char* kTable = "BlackMarket";
  int Id = 0;
  int Type = 0;
  int Quality = 0;
  int Lv = 0;
  dusk::ItemId ItemId{};
  int Num = 0;
};

// The names of the gift bags.
struct GiftRow {
  static constexpr const char* kTable = "Gifts";
  int Id = 0;
  std::string Name;
};

}  // namespace dusk
