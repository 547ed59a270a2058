#pragma once

#include "battle/monster/MonsterKind.h"

namespace dusk {

// The standard walking monster, and the base of most special kinds.
class Monster : public MonsterKind {
 public:
  explicit Monster(UnitDataRef record);

  void update() override;
  void attack() override;

 protected:
  void initSelf() override;
};

}  // namespace dusk
