#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// Raises a weapon or a piece of equipment by one level.
struct UpgradeGoods {
  static constexpr int kCommand = 11;
  PackId Id{};
  WIRE_FIELDS(Id)

  using Reply = Balances;
};

// Rolls a weapon's specials and skills afresh, all but those in the locked slots (1 to 3). The weapon keeps
// its pack id.
struct RebuildWeapon {
  static constexpr int kCommand = 35;
  PackId Id{};
  std::vector<int> LockSpecial;
  std::vector<int> LockSkill;
  WIRE_FIELDS(Id, LockSpecial, LockSkill)

  struct Reply : Balances {
    std::optional<PackRow> NewItem;
    WIRE_EXTENDS(Balances, NewItem)
  };
};

}  // namespace dusk
