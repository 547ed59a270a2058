#pragma once

#include "engine/physics/PhysicsWorld.h"

namespace dusk {
class MonsterBase;
}

// Takes every contact of the battle to the objects that it concerns, by the pair of collision categories.
// It decides nothing about damage or movement itself.
namespace dusk::ContactRouter {

void registerContactEvent(PhysicsWorld& world);

// A jump can end without a new contact: one that never left the floor, or that slid over a ledge's corner.
// Lands a unit that has come to rest in that way.
void landIfResting(MonsterBase& unit);

}  // namespace dusk::ContactRouter
