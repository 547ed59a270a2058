#pragma once

#include <optional>

#include "battle/skill/BuffRecord.h"
#include "rules/tables/UnitRows.h"

namespace dusk {

// What a buff comes from: a unit that uses a skill, or one of its guns.
struct BuffSource {
  MonsterBase& unit;
  std::optional<double> gunDamage;
};

namespace SkillFactory {

// The buffs of a skill. For a unit's skill, sounds play and neighbours are reached at this moment.
BuffList createSkillByData(const SkillRow& skill, const BuffSource& source);
// Nothing for a kind that only acts on others, or that does not exist.
std::optional<BuffRecord> createBuff(const BuffRow& row, const BuffSource& source);

// The rain of missiles that anger pays for.
void createMissileSkill(MonsterBase& hero);

}  // namespace SkillFactory
}  // namespace dusk
