#pragma once

#include <optional>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// What compounding, upgrading and intensifying a vehicle answer.
struct VehicleReply {
  int ReNum = 0;  // the material left
  int Coin = 0;   // the silver balance
  std::optional<PackRow> Get;
  WIRE_FIELDS(ReNum, Coin, Get)
};

// Builds a vehicle of the model with this item id, at the player's level.
struct CompoundVehicle {
  static constexpr int kCommand = 88;
  dusk::ItemId Id{};
  WIRE_FIELDS(Id)

  using Reply = VehicleReply;
};

// Raises an owned vehicle by one level.
struct UpgradeVehicle {
  static constexpr int kCommand = 89;
  PackId Id{};
  WIRE_FIELDS(Id)

  using Reply = VehicleReply;
};

// Raises an owned vehicle by one intensify step.
struct IntensifyVehicle {
  static constexpr int kCommand = 90;
  PackId Id{};
  WIRE_FIELDS(Id)

  using Reply = VehicleReply;
};

}  // namespace dusk
