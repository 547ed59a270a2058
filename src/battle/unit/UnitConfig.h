#pragma once

#include <optional>
#include <string_view>

#include "battle/unit/UnitDataRecord.h"

namespace dusk {

class MonsterBase;

// How the AI decides that a unit may attack.
enum class AttackType { Melee = 1, LineOfFire = 2, RangeBand = 3, TurretArc = 4 };

using AttackPattern = void (*)(MonsterBase&);

// The shape and behaviour of one kind of unit. Distances are pixels, times seconds, angles degrees.
struct UnitConfig {
  AttackPattern attackFunc = nullptr;      // none for kinds that attack by their own class
  AttackPattern mainAttackFunc = nullptr;  // replaces an aircraft's first weapon
  AttackType attackType = AttackType::Melee;
  float bodyW = 60, bodyH = 100;
  float headW = 0, headH = 0;
  float jumpImpulse = DEFAULT_JUMPIMPULSE;
  float warnDis = 400;  // within which a target is attacked
  float safeDis = 200;  // within which the unit backs off
  double thinkTime = 1.5;
  double updateTime = 0.1;
  bool human = false;  // bends its bones to the aim
  float gunLength = 100, gunAddX = 0, gunAddY = 0;
  float warnDisA = 0;      // added to `warnDis` while it attacks
  double flashTime = 0;    // between blinks to its target; 0 is never
  int attackJumpP = 0;     // chance in tenths, at each think, of strafing
  double aSpeed2 = 0;      // the shot delay of its close attack
  bool runAttack = false;  // fires on while it backs off
  int resId = 0;           // a monster's head picture, a hero's skeleton

  // --- Vehicles
  bool flies = false;
  std::string_view bulletRes;
  float upRotate = 0, downRotate = 0;  // the aim windows of the two weapons
  float upRotate2 = 0, downRotate2 = 0;
  float rotateRange = 0;                                    // the weapon bone's turn at an aim of 90 degrees
  float rotateRange2 = 0;                                   // an aircraft's for upward aims
  std::optional<float> attackDeg1, attackDeg2, attackDeg3;  // an aircraft's fixed shot angles
};

// The class tables; null where there is no row.
const UnitConfig* HeroConfig(int heroId);
const UnitConfig* CardConfig(int pathId);
const UnitConfig* MonsterConfig(int pathId);

// The weak monster of the kill task.
UnitDataRecord EasyMonsterData();

}  // namespace dusk
