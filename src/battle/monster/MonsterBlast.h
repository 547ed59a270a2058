#pragma once

#include "battle/monster/MonsterKind.h"

namespace dusk {

// A walker that runs at a hero and blows itself up on touching one, which is nobody's kill.
class MonsterBlast : public MonsterKind {
 public:
  explicit MonsterBlast(UnitDataRef record);

  void update() override;
  void blast();

 protected:
  void initSelf() override;

 private:
  void createBomb();
};

}  // namespace dusk
