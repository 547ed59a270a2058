#pragma once

#include <vector>

#include "battle/monster/special/SpecialMonster.h"

namespace dusk {

// The wind caster shoots, and keeps two tornadoes rolling over the floors; four, once he has been below 30 %
// of his hit points.
class MonsterWind : public SpecialMonster {
 public:
  explicit MonsterWind(UnitDataRef record) : SpecialMonster(std::move(record), WhenBusy::Attacks) {}

  void subHpExtra(double amount) override;

 protected:
  void extraInit() override;
  void strike() override { shoot(); }

 private:
  void createLjf();

  std::vector<Handle<Node>> m_tornadoes;
  std::size_t m_maxWindNum = 2;
};

}  // namespace dusk
