#pragma once

#include "battle/weapon/BulletRecord.h"

// The attack patterns that class rows name. Each plays out over the next second or so.
namespace dusk::AttackFactory {

void attack_1(MonsterBase& unit);    // a claw
void attack_3(MonsterBase& unit);    // a bouncing ball
void attack_4(MonsterBase& unit);    // two axes
void attack_5(MonsterBase& unit);    // a rifle shot
void attack_6(MonsterBase& unit);    // a quick chop
void attack_7(MonsterBase& unit);    // a sniper's shot
void attack_8(MonsterBase& unit);    // a spread
void attack_9(MonsterBase& unit);    // a dash, a turn and a slash
void attack_10(MonsterBase& unit);   // a shot that passes through floors
void attack_11(MonsterBase& unit);   // a swing from near, a volley from afar
void attack_131(MonsterBase& unit);  // the aircraft's beam

// A monster's shot from its muzzle at its target.
BulletRecord monsterShot(MonsterBase& unit, GunType gun);
// Stops the unit for `busy` seconds, and holds its next attack for at least as long.
void holdStill(MonsterBase& unit, double busy);

}  // namespace dusk::AttackFactory
