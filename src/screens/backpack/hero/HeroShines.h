#pragma once

namespace dusk {
class Node;
}

// The endless decorations of the hero panel.
namespace dusk::HeroShines {

void createMilitaryPowerTitleEffect(Node& powerBoard);
void createTitleEffect(Node& title);

}  // namespace dusk::HeroShines
