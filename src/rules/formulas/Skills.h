#pragma once

#include <span>

#include "rules/protocol/HeroRow.h"

namespace dusk {

class JsonMgr;
struct SkillRow;

// The slots before it hold active skills.
inline constexpr int kPassiveSlot = 4;

// The row of a skill that heroes can learn, at a level; null if there is none.
const SkillRow* findSkill(const JsonMgr& tables, int skillId, int level);

// 0 for a skill that is not among them.
int levelOfSkill(std::span<const LearnedSkill> learned, int skillId);

}  // namespace dusk
