#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The two-headed giant strikes a cycle of three blows. For every fifth of its hit points that it loses it
// winds up, and then for three seconds every hit heals it fivefold.
class MonsterDicephaly : public SpecialMonster {
 public:
  explicit MonsterDicephaly(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::LosesItsTurn) {}

  double lossFrom(double amount) const override;
  void subHpExtra(double amount) override;

 protected:
  void strike() override;

 private:
  enum class State { Fighting, WindingUp, Absorbing };

  void preBigAttack();
  void bigAttack();

  State m_phase = State::Fighting;
  LostHp m_costHp{*this, 20};
  std::size_t m_attackId = 0;  // its next blow
};

}  // namespace dusk
