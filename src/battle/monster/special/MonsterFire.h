#pragma once

#include "battle/monster/special/BurningMonster.h"

namespace dusk {

// The fire caster lobs a fireball and raises a column of fire under his target, by turns. His flame grows
// with his wounds.
class MonsterFire : public BurningMonster {
 public:
  explicit MonsterFire(UnitDataRef record) : BurningMonster(std::move(record), Flame::Red) {}

  void subHpExtra(double amount) override;

 protected:
  void strike() override;

 private:
  enum class Spell { Fireball, Column };

  void raiseColumn(Vec2 place);

  Spell m_next = Spell::Fireball;
};

}  // namespace dusk
