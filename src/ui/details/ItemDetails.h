#pragma once

#include <functional>

#include "rules/Ids.h"

namespace dusk {
class BackpageInfoLayer;
}

// Fills a new item popup with what there is to say about goods. Weapons are valued in the hands of `heroId`.
// Goods that the pack lacks, and weapon parts, leave it empty.
namespace dusk::BackpageHelper {

// A button without a callback is not shown.
struct PopupButtons {
  std::function<void()> onClose;
  std::function<void()> onAct;  // put on, take off or use
};

// Whether both are weapons of one kind, or equipment for one slot.
bool checkIfCanCompare(PackId a, PackId b);

// Worn goods, with the take-off button.
void createUnEquipPageInfoLayerById(BackpageInfoLayer& popup, PackId id, int heroId, PopupButtons buttons);
// Goods in the bag, beside `worn` if the two can be compared.
void createPageInfoLayerById(BackpageInfoLayer& popup, PackId id, PackId worn, int heroId,
                             PopupButtons buttons);
// A weapon that the player does not own, as it would be when new.
void createWeaponPreview(BackpageInfoLayer& popup, ItemId weapon);

}  // namespace dusk::BackpageHelper
