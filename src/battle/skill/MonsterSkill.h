#pragma once

#include "battle/unit/UnitDataRecord.h"
#include "engine/scene/Node.h"

namespace dusk {

class MonsterBase;

// Counts down the cooldowns of a unit's active skills, uses an AI unit's when they are ready, and turns its
// passive skills into buffs. The cooldowns live in the unit's record.
class MonsterSkill : public Node {
 public:
  explicit MonsterSkill(MonsterBase& unit);

  // False while the unit is silenced. The cooldown is the caller's to check.
  bool userSkill(BattleSkill& skill);
  // Rolls the chance of skipping the cooldown.
  void updateSkillState(BattleSkill& skill) const;

 private:
  void tick();

  MonsterBase& m_unit;
};

}  // namespace dusk
