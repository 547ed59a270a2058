#include <fmt/format.h>

#include <algorithm>

#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Skills.h"
#include "rules/protocol/HeroRow.h"
#include "screens/skill/SkillDataParser.h"

namespace dusk::pilot {
namespace {

constexpr int kCellsAPage = 8;
// Shooting without spending rounds is what a player wants at hand when his guns run dry, and healing when
// he is hurt: he keeps both on the bar.
constexpr int kFrenzySkill = 8;
constexpr int kHealSkill = 9;

}  // namespace

bool keepFrenzyAtHand(Life& life) {
  const HeroRecord* lead = PlayMgr::getInstance().getHeroIdData(kLeadHero);
  if (!lead || levelOfSkill(lead->SkillList, kFrenzySkill) == 0) return false;
  const auto bar = lead->equippedSkills();
  // With the active places taken, the equip button puts the skill in the first.
  const bool full =
      std::find(bar.begin(), bar.begin() + kPassiveSlot - 1, 0) == bar.begin() + kPassiveSlot - 1;
  if (std::ranges::count(bar, kFrenzySkill) > 0 || (full && bar[0] == kHealSkill)) return false;
  if (!life.play({"tap Button_skill", "until SkillLayer 5", "wait 1.5"})) return false;
  const SkillDataParser skills(kLeadHero);
  for (int place = 1; place <= kCellsAPage; ++place) {
    if (skills.skillAt(place) != kFrenzySkill) continue;
    return life.play(
        {fmt::format("tap skillCell{}_Image", place), "wait 0.5", "tap equip_Button", "wait 1.5"});
  }
  return false;
}

}  // namespace dusk::pilot
