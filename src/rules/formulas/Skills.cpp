/*
 * Finds a skill's table row, and the level at which a hero has learned a skill.
 */
#include "rules/formulas/Skills.h"

#include <algorithm>

#include "rules/tables/JsonMgr.h"

namespace dusk {

const SkillRow* findSkill(const JsonMgr& tables, int skillId, int level) {
  return tables.Skill.findIf([&](const SkillRow& row) {
    // Weapon skills are passed over, so asking for one gives null.
    return row.SkillId == skillId && row.SkillLv == level && row.Type != SkillType::WEAPON_SKILL;
  });
}

int levelOfSkill(std::span<const LearnedSkill> learned, int skillId) {
  const auto found = std::ranges::find(learned, skillId, &LearnedSkill::SkillId);
  // Level 0 stands for a skill not learned.
  return found == learned.end() ? 0 : found->SkillLv;
}

}  // namespace dusk
