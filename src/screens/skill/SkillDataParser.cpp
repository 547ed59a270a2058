/*
 * Works out the state, level and rows of one hero's skills and lays out the skills that are in no
 * slot. The constructor fixes the places once; the other lookups go back to the hero record on
 * every call, and nearly all of them pass through levelOf.
 */
#include "screens/skill/SkillDataParser.h"

#include <algorithm>

#include "core/state/Tables.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Skills.h"

namespace dusk {

SkillDataParser::SkillDataParser(int heroId) : m_heroId(heroId) {
  std::vector<int> skills;
  for (const SkillRow& row : tables().Skill) {
    // Rows of level 1 alone are taken, so that a skill with many levels is listed once.
    const bool learnable = row.SkillLv == 1 && row.Type != SkillType::WEAPON_SKILL;
    if (learnable && stateOf(row.SkillId) != SKILL_STATE_TAG::EQUIP) skills.push_back(row.SkillId);
  }
  // Higher levels come first, then the lower required hero level, then the id. Unlearned skills
  // have level 0 and so fall to the end.
  std::ranges::sort(skills, {}, [this](int id) { return std::tuple(-levelOf(id), rowOf(id).Lv, id); });
  m_count = static_cast<int>(skills.size());
  std::copy_n(skills.begin(), std::min(m_count, kPlaces), m_unEquipAndUnLearnSkillList.begin());
}

const HeroRecord& SkillDataParser::hero() const { return PlayMgr::getInstance().getHeroData().at(m_heroId); }

// A level that the table lacks cannot be shown, so it counts as not learned.
int SkillDataParser::levelOf(int skillId) const {
  const int level = levelOfSkill(hero().SkillList, skillId);
  return findSkill(tables(), skillId, level) ? level : 0;
}

int SkillDataParser::getEquipSkillInfoByPos(int slot) const {
  const int skillId = hero().equippedSkills().at(slot - 1);
  return levelOf(skillId) > 0 ? skillId : 0;
}

int SkillDataParser::getCanEquipPosAndSkillInfo(const SkillRow& skill) const {
  if (skill.Type == SkillType::PASSIVITY_SKILL) return kPassiveSlot;
  for (int slot = 1; slot < kPassiveSlot; ++slot) {
    if (getEquipSkillInfoByPos(slot) == 0) return slot;
  }
  // With no free active slot, slot 1 is the one to be replaced.
  return 1;
}

SKILL_STATE_TAG SkillDataParser::stateOf(int skillId) const {
  if (levelOf(skillId) == 0) return SKILL_STATE_TAG::UN_LEARN;
  const auto slots = hero().equippedSkills();
  return std::ranges::count(slots, skillId) > 0 ? SKILL_STATE_TAG::EQUIP : SKILL_STATE_TAG::UN_EQUIP;
}

const SkillRow& SkillDataParser::rowOf(int skillId) const {
  const SkillRow* row = findSkill(tables(), skillId, std::max(levelOf(skillId), 1));
  if (!row) throwMissingRow(SkillRow::kTable, skillId);
  return *row;
}

const SkillRow* SkillDataParser::nextRowOf(int skillId) const {
  // An unlearned skill has level 0, so its next row is level 1.
  return findSkill(tables(), skillId, levelOf(skillId) + 1);
}

}  // namespace dusk
