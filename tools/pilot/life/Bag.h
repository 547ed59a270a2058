#pragma once

#include <optional>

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
// The backpack's cell of that gun on the page on show, or null.
const Node* weaponCellOf(PackId gun);

}  // namespace dusk::pilot
