#pragma once

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The spider bites, stabs or sweeps by the distance, and after three sweeps shoots a web that holds a hero.
// The big one bears three small ones for every fifth of its hit points that it loses.
class MonsterSpider : public SpecialMonster {
 public:
  explicit MonsterSpider(UnitDataRef record);

  void subHpExtra(double amount) override;

 protected:
  void strike() override;

 private:
  void shootWeb();
  void createSmallSpiders();

  bool m_big;
  LostHp m_costHp{*this, 20};
  int m_fireTimes = 0;  // sweeps since the last web
};

}  // namespace dusk
