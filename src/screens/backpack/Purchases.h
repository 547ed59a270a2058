#pragma once

#include <functional>

#include "rules/tables/Kinds.h"

// The dialogs in which the player buys more room. They may outlive the backpack.
namespace dusk::Purchases {

// Asks how many cells to add to the bag of weapons or of equipment.
void offerBagCells(GoodsType kind, std::function<void()> onBought);
void offerWeaponSlot(int heroId, int slot);

}  // namespace dusk::Purchases
