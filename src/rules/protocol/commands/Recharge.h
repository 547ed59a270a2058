#pragma once

#include <string>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// Opens an order for a `Recharge` package; the payment provider settles it with the server.
struct CreateOrder {
  static constexpr int kCommand = 27;
  int Id = 0;  // of the package
  WIRE_FIELDS(Id)

  struct Reply {
    std::string OrderId;
    WIRE_FIELDS(OrderId)
  };
};

// Claims the gift of a VIP level that the player has reached.
struct ClaimVipGift {
  static constexpr int kCommand = 43;
  int Vip = 0;
  WIRE_FIELDS(Vip)

  using Reply = RewardReply;
};

// Claims the reward of the first recharge.
struct ClaimFirstRecharge {
  static constexpr int kCommand = 82;
  WIRE_FIELDS()

  using Reply = RewardReply;
};

}  // namespace dusk
