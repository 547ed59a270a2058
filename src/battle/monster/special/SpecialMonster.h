#pragma once

#include "battle/monster/Monster.h"
#include "battle/monster/Moves.h"

namespace dusk {

// The frame of the special kinds: a walker whose class, not its row, decides how it attacks. Most of them
// also have a phase that their losses set off; that begins inside the world step, so it makes its bodies
// only after a wind-up.
class SpecialMonster : public Monster {
 public:
  void attack() final;

 protected:
  // What becomes of an attack that falls due while `stopTime` runs.
  enum class WhenBusy { Attacks, LosesItsTurn };

  SpecialMonster(UnitDataRef record, WhenBusy whenBusy);

  // One attack of the kind's.
  virtual void strike() = 0;

  // Fires the common bullet and plays "attack".
  void shoot(GunType gun = GunType::RifleGun, int many = 1);
  // A copy of its record for a summoned normal monster that drops nothing.
  UnitDataRecord summonRecord(int pathId, double shareOfLife) const;

 private:
  WhenBusy m_whenBusy;
};

}  // namespace dusk
