#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The bomber fires spreads of bullets. For every twentieth of his hit points that he loses he throws a bomb,
// which goes off two seconds after it has landed.
class MonsterBomb : public SpecialMonster {
 public:
  explicit MonsterBomb(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::LosesItsTurn) {}

  void subHpExtra(double amount) override;

 protected:
  void strike() override { shoot(GunType::RifleGun, 4); }

 private:
  void createBomb();
  void throwBomb();

  LostHp m_costHp{*this, 5};
  bool m_canCreateBomb = true;  // not during a wind-up
};

}  // namespace dusk
