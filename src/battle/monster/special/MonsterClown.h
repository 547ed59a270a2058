#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The clown fires three shots and then throws a doll. A doll sticks to the hero that it hits for ten
// seconds, and a second one sets it off for five times the damage.
class MonsterClown : public SpecialMonster {
 public:
  explicit MonsterClown(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::LosesItsTurn) {}

 protected:
  void strike() override;

 private:
  void throwDoll(double dollDamage);

  int m_attackTimes = 0;  // shots since the last doll
};

}  // namespace dusk
