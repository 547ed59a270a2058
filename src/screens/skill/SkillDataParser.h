#pragma once

#include <array>

#include "rules/tables/UnitRows.h"

namespace dusk {

struct HeroRecord;

enum class SKILL_STATE_TAG { UN_LEARN = 0, UN_EQUIP = 1, EQUIP = 2 };

// One hero's skills as the screen shows them. Levels and slots are read from the player model as they are
// now; all that is kept here is which skill lies at which place of the pages, so that skills stay where they
// are while the player works on them.
class SkillDataParser {
 public:
  static constexpr int kPlaces = 32;

  // Sorts the pages: the learned skills that are in no slot, then those still to learn.
  explicit SkillDataParser(int heroId);

  int heroId() const { return m_heroId; }
  const HeroRecord& hero() const;

  // Places and slots count from 1. An empty one holds skill 0.
  int skillAt(int place) const { return m_unEquipAndUnLearnSkillList.at(place - 1); }
  void setSkillAt(int place, int skillId) { m_unEquipAndUnLearnSkillList.at(place - 1) = skillId; }
  int getUnEquipAndUnLearnNum() const { return m_count; }
  int getEquipSkillInfoByPos(int slot) const;
  // The slot that the equip button chooses.
  int getCanEquipPosAndSkillInfo(const SkillRow& skill) const;

  SKILL_STATE_TAG stateOf(int skillId) const;
  // At the hero's level of it, or at level 1 while it is not learned.
  const SkillRow& rowOf(int skillId) const;
  // The level that learning or upgrading reaches; null at the top.
  const SkillRow* nextRowOf(int skillId) const;

 private:
  int levelOf(int skillId) const;

  int m_heroId;
  int m_count = 0;
  std::array<int, kPlaces> m_unEquipAndUnLearnSkillList{};
};

}  // namespace dusk
