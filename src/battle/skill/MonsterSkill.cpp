/*
 * Runs a unit's skills from a one-second timer and hands its passive ones to the buff manager at
 * construction. For units with an AI model, tick calls userSkill once a cooldown is at 0.
 */
#include "battle/skill/MonsterSkill.h"

#include "battle/skill/MonsterBuff.h"
#include "battle/skill/SkillFactory.h"
#include "battle/unit/Dice.h"
#include "battle/unit/MonsterBase.h"
#include "core/global/Timers.h"

namespace dusk {
namespace {

constexpr Seconds kTick = 1;
// So that the monsters of a wave do not all use their skills at once.
constexpr int kLongestFirstCooldown = 10;

}  // namespace

MonsterSkill::MonsterSkill(MonsterBase& unit) : m_unit(unit) {
  for (BattleSkill& skill : unit.data->Skills)
    skill.time = unit.isMonsterSide() ? roll(kLongestFirstCooldown) : 0;
  // Needs unit.buffManager to exist already, so the buff manager must be created before this node.
  for (const BattleSkill& skill : unit.data->BeSkills)
    for (const BuffRecord& record : SkillFactory::createSkillByData(skill, {unit}))
      unit.buffManager->addBeBuff(record);
  if (!unit.data->Skills.empty())
    StartNodeTimer(
        *this, [this] { tick(); }, kTick);
}

bool MonsterSkill::userSkill(BattleSkill& skill) {
  if (m_unit.buff(Buff_Type::Silence) != 0 || m_unit.buff(Buff_Type::SilenceEnemies) != 0) return false;
  // Set only past the silence check: a silenced AI unit keeps its 0 and tries again at each tick.
  skill.time = skill.CdTime;
  return m_unit.useSkill(skill);
}

void MonsterSkill::updateSkillState(BattleSkill& skill) const {
  const double chance = m_unit.buff(Buff_Type::CooldownSkip);
  if (chance != 0 && rollPercent(chance)) skill.time = 0;
}

void MonsterSkill::tick() {
  if (!m_unit.alive || m_unit.stop) return;
  for (BattleSkill& skill : m_unit.data->Skills) {
    if (skill.time > 0) {
      // Stops at exactly 0, which the next branch tests for: 0.5 becomes 0, not -0.5, and the
      // skill is used one tick later.
      skill.time = std::max(skill.time - kTick, 0.0);
    } else if (skill.time == 0 && m_unit.aiModel) {
      userSkill(skill);
    }
  }
}

}  // namespace dusk
