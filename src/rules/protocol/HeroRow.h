#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/protocol/wire/Fields.h"

namespace dusk {

// The partners are heroes 2 and 3.
inline constexpr int kLeadHero = 1;

enum class HeroState { Fighting = 0, Resting = 1 };

struct LearnedSkill {
  int SkillId = 0;
  int SkillLv = 0;
  WIRE_FIELDS(SkillId, SkillLv)

  bool operator==(const LearnedSkill&) const = default;
};

// A hero as replies carry it. An update may leave out all but `HeroId`.
struct HeroRow {
  int HeroId = 0;
  std::optional<int> Level;
  std::optional<int> Exp;      // cumulative
  std::optional<int> LastExp;  // cumulative experience at which the current level began
  std::optional<std::string> Name;
  std::optional<int> Gun;
  std::optional<HeroState> State;
  std::optional<std::vector<LearnedSkill>> SkillList;
  std::optional<int> Skill1, Skill2, Skill3, Skill4;  // the equipped skill ids; 0 for an empty slot
  std::optional<std::string> WeaponPosi;              // see formatWeaponSlots

  WIRE_FIELDS(HeroId, Level, Exp, LastExp, Name, Gun, State, SkillList, Skill1, Skill2, Skill3, Skill4,
              WeaponPosi)
};

// `Heros` in every reply but the login's, where it is a list.
using HeroTable = std::map<int, HeroRow>;

// The open weapon slots 1 and 2 are "101,102".
std::string formatWeaponSlots(const std::vector<int>& slots);
// Skips whatever names no slot.
std::vector<int> parseWeaponSlots(std::string_view text);

}  // namespace dusk
