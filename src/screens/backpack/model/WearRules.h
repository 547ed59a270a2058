#pragma once

#include "player/model/Records.h"

// What a hero's slots hold, and where new goods go. Nothing here changes anything.
namespace dusk::WearRules {

// What a slot shows: the worn goods, else those that ran out in it, else kEmptySlot or kLockedSlot.
PackId shownWeapon(const HeroRecord& hero, int slot);
PackId shownCloth(const HeroRecord& hero, EQUIP_TYPE slot);

// The slot for a new weapon: the lowest free one, else the highest whose weapon has run out, else the lowest
// with a gun of its kind, else the first.
int chooseWeaponSlot(const HeroRecord& hero, PackId weapon);

// The goods of the hero's that the popup sets beside those of the bag; none if there are none to compare.
PackId counterpart(const HeroRecord& hero, const GoodsRecord& goods);

// Whether one-key wear would have the hero change to `candidate` in that slot.
bool isImprovement(const HeroRecord& hero, EQUIP_TYPE slot, const GoodsRecord& candidate);

}  // namespace dusk::WearRules
