#pragma once

#include <optional>
#include <string_view>

#include "rules/Ids.h"

namespace dusk {
class Node;
}

namespace dusk::pilot {

// A gun's power for the lead hero once its parts are taken out.
int powerWithoutParts(PackId gun);
// A gun in the bag that the lead hero may carry and that adds more power than the one he holds, once the
// parts of that one are moved over.
std::optional<PackId> betterGun();
// A cell on show whose name begins so and that holds the goods of that tag, or null.
const Node* shownCell(std::string_view prefix, int tag);
// The cell of that gun on the page on show, in the backpack or the parts screen, or null.
const Node* weaponCellOf(PackId gun);

}  // namespace dusk::pilot
