#pragma once

#include "rules/ItemKinds.h"

namespace dusk {
class JsonMgr;
}

// A handful of rows with round numbers, for tests whose figures must not follow the game's balancing.
namespace dusk::test::sample {

// Damage 10 at level 1 and 100 at level 10; 30 rounds, 5 shots a second, 2 s to reload.
inline constexpr ItemId kRifle{101};
// A gun kind without factors, whose stats are all 0.
inline constexpr ItemId kDud{102};
inline constexpr ItemId kCostume{301};
inline constexpr ItemId kTank{302};
inline constexpr ItemId kUnreleasedTank{303};
// Parts of level 10, but for the last.
inline constexpr ItemId kBullet{401};
inline constexpr ItemId kSight{402};
inline constexpr ItemId kLoader{403};
inline constexpr ItemId kLevelOneLoader{404};

// A piece of suit 7 (three steps) or 9 (one step), with 100 life for each level.
constexpr ItemId piece(int suit, EQUIP_TYPE slot) { return ItemId{200 + suit * 10 + static_cast<int>(slot)}; }

void fill(JsonMgr& tables);

}  // namespace dusk::test::sample
