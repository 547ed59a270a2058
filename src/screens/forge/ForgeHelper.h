#pragma once

#include "rules/Ids.h"

namespace dusk {

class BackpageInfoLayer;
class ForgeDataParser;
class ImageView;

// The cells and panels of the forge. The power-rise show that the forge shares with other screens is in
// ui/effects/PowerRise.h.
namespace ForgeHelper {

// A cell of the lists, or the target cell: frame, icon, level and the lifetime of timed goods.
void setCellById(ImageView& cell, PackId id);

// The item as it is now, its rows spread over a few frames.
void createUpgradePageInfoLayerById(BackpageInfoLayer& popup, PackId id);
// A weapon's specials and skills as rows that a tap locks; each id has one row and one lock. With
// `playLockEffect` every lock row flashes as it comes.
void createRebuiltPageInfoLayerById(BackpageInfoLayer& popup, PackId id, ForgeDataParser& locks,
                                    bool playLockEffect);

// Whether an upgrade could be sent now: the owner's level, silver, material and cap allow it. Timed goods
// that ran out pass too.
bool ifWeaponOrEquipCanUpgrade(PackId id);

// The level that an item must not exceed: its wearer's, or the player's.
int ownerLevel(PackId id, int playerLevel);

}  // namespace ForgeHelper
}  // namespace dusk
