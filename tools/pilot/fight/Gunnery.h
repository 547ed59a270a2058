#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace dusk {
class GunBase;
class Hero;
class MonsterBase;
}  // namespace dusk

// What the fighter knows about guns.
namespace dusk::pilot::Gunnery {

// In the clip and in reserve.
int roundsFor(const Hero& hero, const GunBase& gun);
// The strongest that has ammunition or, if none has, the strongest of all. `precise` avoids scatter and
// blast.
const GunBase* bestGun(const Hero& hero, bool precise);

// How far he can both see and shoot.
float reachOf(const Hero& hero);
// The direction in which a shot meets something that moves at `velocity` px/s.
Vec2 aimAt(const Hero& hero, Vec2 place, Vec2 velocity = {0, 0});
// Where to hit the enemy, if he can from where he stands, or from where he would stand at `position`.
std::optional<Vec2> spotToHit(const Hero& hero, const MonsterBase& enemy);
std::optional<Vec2> spotToHit(const Hero& hero, Vec2 position, const MonsterBase& enemy);

// The direction of a shot at a flying coin that no missile can get in the way of.
std::optional<Vec2> safeShotAtCoin(const Hero& hero);

}  // namespace dusk::pilot::Gunnery
