#pragma once

#include "battle/weapon/Bullets.h"

// Puts shots on the map.
namespace dusk::BulletFactory {

// Null for a spread.
BulletGun* createBullet(const BulletRecord& record);
BulletRocket& createRocketBullet(const BulletRecord& record);

// A homing shot of the unit's, without its place, heading and damage.
BulletRecord homingRecord(MonsterBase& unit);
// One from the unit's muzzle.
void createTraceBullet(MonsterBase& unit);

// A random point above the screen, from which something can fall towards the unit.
Vec2 skyPointOver(const MonsterBase& unit);
// One missile of the rain that anger pays for.
void createAerolite(MonsterBase& unit);

}  // namespace dusk::BulletFactory
