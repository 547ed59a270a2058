/*
 * Registers the skill screen and gives the hub's guides the function that answers whether a skill
 * can be upgraded.
 */
#include "app/wiring/Topics.h"
#include "hub/guide/HubGuides.h"
#include "hub/navigation/NavigationMgr.h"
#include "screens/skill/SkillLayer.h"

namespace dusk {

void wireSkills(Game&) {
  NavigationMgr::getInstance().registerScreen(FuncType::Skill,
                                              [](const ScreenArgs&) { return make<SkillLayer>(); });
  HubGuides::questions().ifSkillCanUpgrade = SkillHelper::ifSkillCanUpgradeBySkillIdAndHeroId;
}

}  // namespace dusk
