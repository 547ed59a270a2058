#pragma once

#include "battle/monster/MonsterFly.h"
#include "battle/monster/Moves.h"

namespace dusk {

// A hovering war machine with two guns. For every twentieth of its hit points that it loses it fires a
// fireball, and then rages for ten seconds: twice the damage, twice as often.
class MonsterMachine : public MonsterFly {
 public:
  explicit MonsterMachine(UnitDataRef record);

  void attack() override;
  void subHpExtra(double amount) override;
  void updateBonesRotation() override;

 protected:
  void extraInit() override;

 private:
  void bigAttack();
  void launchFireball(double fireballDamage);
  void angry();
  void silence();
  Vec2 getDapaoPos() const;

  LostHp m_costHp{*this, 5};
  bool m_bigAttacking = false;  // neither shoots nor counts its losses
  double m_baseDamage = 0;
  double m_baseAttackSpeed = 0;
  Node* m_timeNode = nullptr;
};

}  // namespace dusk
