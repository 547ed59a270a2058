#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The snake shoots. For every 30 % of her hit points that she loses, and every five seconds once she is down
// to a tenth, she takes aim, charges, and fires a deadly beam across the whole level.
class MonsterSnake : public SpecialMonster {
 public:
  explicit MonsterSnake(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::LosesItsTurn) {}

  void update() override;
  void subHpExtra(double amount) override;
  // How often she has taken aim for a beam.
  int beamsAimed() const { return m_beamsAimed; }

 protected:
  void initBits() override;
  void strike() override { shoot(); }

 private:
  static constexpr Seconds kDesperateInterval = 5;

  void angryAttack();

  LostHp m_costHp{*this, 30};
  double m_angryAttackTime = kDesperateInterval;
  int m_beamsAimed = 0;
};

}  // namespace dusk
