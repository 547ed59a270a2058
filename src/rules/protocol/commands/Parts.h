#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

enum class FitAction { Fit = 0, Remove = 1 };

// Fits a part from the bag into its slot of a weapon, or takes one out. `PartId` is the pack id of the
// stack to fit from, or the item id of the part to take out.
struct FitPart {
  static constexpr int kCommand = 36;
  FitAction Ty = FitAction::Fit;
  PackId Id{};
  int PartId = 0;
  WIRE_FIELDS(Ty, Id, PartId)

  struct Reply {
    // A fit: the stack to which the slot's earlier part went back, if any; the stack that was fitted from,
    // unchanged, if that very part was fitted already. A removal: the stack that the part went back to.
    std::vector<PackRow> Gets;
    WIRE_FIELDS(Gets)
  };
};

// Fits the best part that the bag has for every slot, or empties them all.
struct FitAllParts {
  static constexpr int kCommand = 37;
  FitAction Ty = FitAction::Fit;
  PackId Id{};
  WIRE_FIELDS(Ty, Id)

  struct Reply {
    std::vector<PackId> ListId;  // the stacks fitted from, in the order of their slots
    std::vector<PackRow> Gets;   // the stacks that the parts taken out went back to
    WIRE_FIELDS(ListId, Gets)
  };
};

enum class CompoundAction { OneKind = 1, All = 2 };

// Compounds three parts of `ItemId` into one of the next level, or every kind up to the level `ItemId`.
struct CompoundParts {
  static constexpr int kCommand = 39;
  CompoundAction Ty = CompoundAction::OneKind;
  int ItemId = 0;
  std::optional<int> Cost;  // the price that the player was shown; the server charges its own
  WIRE_FIELDS(Ty, ItemId, Cost)

  struct Reply {
    std::vector<PackRow> ItemList;  // the changed stacks; after a compound of all, every stack of parts
    int Coin = 0;                   // the balance
    WIRE_FIELDS(ItemList, Coin)
  };
};

}  // namespace dusk
