#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The monk shoots, and for every tenth of his hit points that he loses he sits down to meditate. Hits then
// count double; left in peace, he gets up healed and stronger.
class MonsterMonk : public SpecialMonster {
 public:
  explicit MonsterMonk(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::Attacks) {}

  double lossFrom(double amount) const override {
    return m_posture == State::Meditating ? 2 * amount : amount;
  }
  void subHpExtra(double amount) override;
  Vec2 getGunHeadPos() const override;

 protected:
  void strike() override;

 private:
  enum class State { Standing, Meditating };

  void meditation();
  void standUp();

  State m_posture = State::Standing;
  LostHp m_costHp{*this, 10};
  LostHp m_sitCostHp{*this, 5};  // enough to spoil a meditation
};

}  // namespace dusk
