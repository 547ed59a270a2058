#pragma once

#include "battle/monster/MonsterCard.h"
#include "battle/monster/Moves.h"

namespace dusk {

// A boss on the enemy vehicle's chassis. It aims without a window, and answers the loss of every further
// fifth of its hit points with a salvo of homing rockets.
class VehicleBoss : public MonsterCard {
 public:
  Vec2 getGunPos() const override;
  void subHpExtra(double amount) override;

 protected:
  using MonsterCard::MonsterCard;

  void extraInit() override { setState(Monster_States::Stand); }
  // The salvo. It begins inside the world step.
  virtual void angryAttack() = 0;

  void fireShell();
  // Without a goal it homes in on the nearest hero.
  void launchRocket(Vec2 from, float degree, double speed, Handle<Node> goal = {});

 private:
  LostHp m_costHp{*this, 20};
};

}  // namespace dusk
