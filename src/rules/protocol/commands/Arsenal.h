#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// Opens one box of an `Arsenal` row for a weapon or a piece of equipment, drawn by the server.
struct OpenArsenalBox {
  static constexpr int kCommand = 40;
  int Id = 0;  // the `Arsenal` row
  WIRE_FIELDS(Id)

  struct Reply {
    std::optional<PackRow> NewItem;
    WIRE_FIELDS(NewItem)
  };
};

// Trades low boxes and silver for better boxes, by an `Exchange` row.
struct ExchangeBoxes {
  static constexpr int kCommand = 94;
  int Id = 0;  // the `Exchange` row
  WIRE_FIELDS(Id)

  struct Reply {
    std::vector<PackRow> NewItems;  // every box stack that the player holds afterwards
    int Coin = 0;                   // the silver balance
    WIRE_FIELDS(NewItems, Coin)
  };
};

}  // namespace dusk
