/*
 * Fills a hitter from its unit, measures its flight and passes contacts on to whichever hooks were
 * set.
 */
#include "battle/weapon/AttackNode.h"

#include <glm/geometric.hpp>

#include "battle/unit/MonsterBase.h"

namespace dusk {

void AttackNode::arm(MonsterBase& unit) {
  owner = unit;
  damage = unit.getTotalAttackDamage();
  accuracy = unit.accuracy;
}

float AttackNode::distanceFlown() const {
  // Without a `start` the distance is 0. The body's position is preferred to the node's.
  return start ? glm::distance(*start, body ? body.position() : position()) : 0;
}

void ScriptedAttack::blast(MonsterBase* victim) {
  // Calling an empty `std::function` throws, so unset hooks are skipped here and below.
  if (onBlast) onBlast(victim);
}

void ScriptedAttack::collideWithFloor(const FloorObject* floor) {
  if (onFloor) onFloor(floor);
}

void ScriptedAttack::collideWithMonster(MonsterBase& unit) {
  if (onStrike) onStrike(unit);
}

void ScriptedAttack::leaveWithMonster(MonsterBase& unit) {
  if (onLeave) onLeave(unit);
}

}  // namespace dusk
