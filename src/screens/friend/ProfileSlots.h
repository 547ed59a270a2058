#pragma once

#include <array>

#include "rules/Ids.h"
#include "rules/protocol/PackRow.h"
#include "rules/protocol/commands/Friends.h"
#include "ui/figures/HeroFigure.h"

namespace dusk {

// The six clothing and six weapon slots of another player's lead hero, as the profile shows them. Each slot
// keeps the goods that stand at its own position, so that two weapons of one kind show their own levels and
// parts.
struct ProfileSlots {
  enum class State { Locked, Empty, Filled };
  struct Slot {
    State state = State::Empty;
    ItemId item{};
    int level = 0;
    bool hasParts = false;
  };

  std::array<Slot, kSlotCount> clothing;  // every one open
  std::array<Slot, kSlotCount> weapons;   // locked unless the hero has opened it

  static ProfileSlots from(const PlayerProfile& reply);

  // The first weapon, then the clothes of slots 1 to 4, then the fashion: what dresses the figure.
  UiHelperMgr::GoodsList figureGoods() const;
};

}  // namespace dusk
