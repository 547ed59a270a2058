#pragma once

#include <functional>

#include "battle/weapon/BulletRecord.h"
#include "engine/action/Action.h"

// The steps that the special kinds and the bosses build their attacks from.
namespace dusk::Moves {

// Stops the unit and keeps it from walking and jumping for `busy` seconds. The second form also sets the
// time to its next attack.
void halt(MonsterBase& unit, double busy);
void halt(MonsterBase& unit, double busy, double nextShot);

// Both wait on a child of the unit, so the step may capture it, and the start of the unit's clocks does not
// cancel it. A blow that was begun still falls when the unit dies meanwhile; the other kind of step does not.
void afterWindUp(MonsterBase& unit, Seconds delay, std::function<void()> step);
void unlessDead(MonsterBase& unit, Seconds delay, std::function<void()> step);

// The kinds' common bullet, from the unit's muzzle at its target.
BulletRecord bullet(MonsterBase& unit, GunType gun = GunType::RifleGun);

// A random whole number between the two, both included.
float scatter(int from, int to);

}  // namespace dusk::Moves

namespace dusk {

// Counts the hit points that a unit has lost towards its next phase.
class LostHp {
 public:
  // The phase is due at that percentage of the unit's maximum.
  LostHp(const MonsterBase& unit, int percent) : m_unit(unit), m_percent(percent) {}

  void add(double amount) { m_amount += amount; }
  bool isDue() const;
  // What was lost beyond the threshold is forgotten too.
  void reset() { m_amount = 0; }

 private:
  const MonsterBase& m_unit;
  int m_percent;
  double m_amount = 0;
};

}  // namespace dusk
