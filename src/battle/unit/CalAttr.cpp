/*
 * Works out a unit's speed, shot delay and damage from its base figures and the buffs it has at
 * the moment of the call. Nothing is stored; only the attack damage changes the unit, by ending
 * its hidden state.
 */
#include "battle/unit/CalAttr.h"

#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"

namespace dusk::CalAttr {
namespace {

int rollAmbushFactor() { return rollBetween(5, 8); }

}  // namespace

double calMoveSpeed(const MonsterBase& unit, std::optional<double> speed) {
  const double base = speed.value_or(unit.attr.curSpeed);
  // The buff is the percentage of speed that remains: 400 at 60 gives 240.
  const double slow = unit.buff(Buff_Type::Slow);
  return slow != 0 ? std::floor(base * slow / 100) : base;
}

double calMoveSpeedY(const MonsterBase& unit, std::optional<double> speed) {
  return calMoveSpeed(unit, speed.value_or(unit.attr.curSpeedY));
}

double calAttackSpeed(const MonsterBase& unit, double delay) {
  if (delay == 0) delay = unit.curWeapon ? unit.curWeapon->shootDelay : unit.attr.shootDelay;
  const double haste = unit.buff(Buff_Type::AttackSpeed);
  return haste > 0 ? delay / (haste / 100) : delay;
}

// Order matters, as each step works on the last result: 15 with boost 150 gives 22, an ambush
// factor of 6 makes 132, and weakness 30 leaves 92.
double calAttackDamage(MonsterBase& unit, double damage) {
  if (const double boost = unit.buff(Buff_Type::AttackBoost); boost > 0)
    damage = std::floor(damage * boost / 100);
  if (std::exchange(unit.isHided, false)) damage *= rollAmbushFactor();
  if (const double weakness = unit.buff(Buff_Type::Weakness); weakness > 0)
    damage = std::floor(damage * (1 - weakness / 100));
  return damage;
}

std::optional<double> calRebounDamage(const MonsterBase& unit, double damage) {
  const double share = unit.buff(Buff_Type::Reflect);
  return share > 0 ? std::optional(std::floor(damage * share)) : std::nullopt;
}

}  // namespace dusk::CalAttr
