#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "rules/protocol/PaymentNotice.h"
#include "server/world/Calendar.h"

namespace dusk::server {

class Call;

// What a player has bought today, by shop type * 1000 + offer.
struct ShopRecord {
  static constexpr const char* kRecord = "shop";
  std::map<int, PeriodCount> Bought;
  WIRE_FIELDS(Bought)
};

// An order of a recharge package, from its creation to its payment.
struct RechargeOrder {
  std::string Id;
  int Package = 0;  // the `Recharge` row
  int Rmb = 0;
  int Gold = 0;
  std::int64_t CreatedAt = 0;
  std::int64_t PaidAt = 0;  // 0 while unpaid
  WIRE_FIELDS(Id, Package, Rmb, Gold, CreatedAt, PaidAt)
};

struct RechargeRecord {
  static constexpr const char* kRecord = "recharge";
  int LastOrder = 0;
  std::map<int, RechargeOrder> Orders;  // by their number, the middle part of their id
  WIRE_FIELDS(LastOrder, Orders)
};

// Opens an order of the sender for a package and answers its id: the sender's id, the order's number and a
// random tag, joined by dashes.
std::string openOrder(Call& call, int package);

// Credits a paid order exactly once: the gold, the gold bought, the VIP level it reaches, the first-recharge
// reward and the money counted by titles. Refuses an order that is unknown, another player's, paid already or
// paid at another price. The notice's signature is checked before.
void creditOrder(Call& call, const PaymentNotice& notice);

}  // namespace dusk::server
