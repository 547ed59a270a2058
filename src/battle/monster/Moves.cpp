/*
 * Supplies the timing and bullet helpers that attacks are composed of. A typical attack halts its
 * unit, then queues steps that each run from a temporary child node.
 */
#include "battle/monster/Moves.h"

#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "battle/weapon/AttackFactory.h"
#include "engine/action/Actions.h"

namespace dusk {

void Moves::halt(MonsterBase& unit, double busy) {
  unit.stopTime = busy;
  // A unit that already stands still gets the new `stopTime` without a second `setMoving` call.
  if (unit.moving) unit.setMoving(false);
}

void Moves::halt(MonsterBase& unit, double busy, double nextShot) {
  halt(unit, busy);
  unit.shootTime = nextShot;
}

void Moves::afterWindUp(MonsterBase& unit, Seconds delay, std::function<void()> step) {
  unit.add().runAction(act::sequence(act::after(delay, std::move(step)), act::removeSelf()));
}

void Moves::unlessDead(MonsterBase& unit, Seconds delay, std::function<void()> step) {
  afterWindUp(unit, delay, [&unit, step = std::move(step)] {
    // Life is tested when the delay ends, not when the step is queued.
    if (unit.alive) step();
  });
}

BulletRecord Moves::bullet(MonsterBase& unit, GunType gun) {
  BulletRecord record = AttackFactory::monsterShot(unit, gun);
  record.bulletRes = "she.png";
  return record;
}

float Moves::scatter(int from, int to) { return static_cast<float>(rollBetween(from, to)); }

// With a maximum of 2000 and 5 percent, the phase is due at 100 lost points: 100 * 100 reaches
// 2000 * 5.
bool LostHp::isDue() const { return m_amount * 100 >= static_cast<double>(m_unit.attr.maxHp) * m_percent; }

}  // namespace dusk
