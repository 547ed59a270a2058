#pragma once

#include "battle/monster/special/BurningMonster.h"

namespace dusk {

// The dragon lobs green fireballs, and every ten seconds breathes six to each side, each worth five.
class MonsterDragon : public BurningMonster {
 public:
  explicit MonsterDragon(UnitDataRef record) : BurningMonster(std::move(record), Flame::Green) {}

  void update() override;

 protected:
  void strike() override;

 private:
  static constexpr Seconds kVolleyInterval = 10;

  void bigAttack();
  void breathe(float degree);

  double m_bigAttackTime = kVolleyInterval;
};

}  // namespace dusk
