#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The robot punches what comes near. Below 30 % of its hit points it rages for good: it hits ten times as
// hard, sees farther, and hauls its target in with a hook.
class MonsterRobot : public SpecialMonster {
 public:
  explicit MonsterRobot(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::LosesItsTurn) {}

  // It fights in the base defence too.
  void schedulerUpdate() override { startClocks(); }
  void subHpExtra(double amount) override;

 protected:
  void initBits() override;
  void strike() override;

 private:
  enum class State { Normal, Enraged };

  void angry();

  State m_robotState = State::Normal;
};

}  // namespace dusk
