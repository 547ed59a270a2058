/*
 * Decides on each call whether a tutorial step should begin; UIBattle calls it every frame once
 * its updates are on. Healing is tried first, then the closing step once both skills are taught,
 * then ammunition.
 */
#include "battle/hud/SkillPrompts.h"

#include "battle/flow/BattleReport.h"
#include "battle/hero/Hero.h"
#include "battle/hud/UIBattle.h"
#include "battle/hud/controls/Joystick.h"
#include "battle/hud/controls/UIBattleRightBottom.h"
#include "battle/world/GameTools.h"
#include "battle/world/MonsterFactory.h"
#include "guide/GuideConfig.h"
#include "ui/dialog/NoticLayerWidgetMgr.h"

namespace dusk::SkillPrompts {
namespace {

constexpr int kFrenzySkill = 8;
constexpr int kHealSkill = 9;
constexpr double kHurtPercent = 50;

// Returns false before touching anything if the button is null, the step is done or no monster is
// left, so checkGuide can go on to its next case.
bool prompt(Guide guide, UIBattle& hud, Widget* button) {
  if (!button || GuideStep::isDone(guide) || MonsterFactory::getInstance().getMonsterNum() == 0) return false;
  WidgetPosAndSizeList::record(GuideTarget::BATTLESCENE_SKILL_BTN, *button);
  // A pad still held would keep its last movement and fire orders in force under the guide.
  hud.joystick().releaseLeftTouch();
  hud.joystick().releaseRightTouch();
  GuideConfig::start(guide);
  return true;
}

bool bothSkillsTaught() {
  return GuideStep::isDone(Guide::USE_ADDHP_SKILL) && GuideStep::isDone(Guide::USE_ADDBULLET_SKILL);
}

}  // namespace

bool anyOpen() { return !bothSkillsTaught() || GuideStep::isOpen(Guide::SKILL_GUIDE_OVER); }

void checkGuide(UIBattle& hud, const UIBattleRightBottom& skills) {
  // A fallen hero's buttons do nothing, so a prompt could not be obeyed.
  const Hero* hero = GameTools::getInstance().getHero();
  if (!hero || !hero->alive || BattleReport::isResultSent()) return;
  if (NoticLayerWidgetMgr::getInstance().getIfNewGuideShowNow()) return;

  // Exactly 50 percent counts as hurt. If the prompt does not start, the later branches still get
  // their turn.
  if (hero->attr.getHpPercent() <= kHurtPercent &&
      prompt(Guide::USE_ADDHP_SKILL, hud, skills.readyButtonOf(kHealSkill))) {
    hud.isUseSkill9 = true;
  } else if (bothSkillsTaught()) {
    if (GuideStep::isOpen(Guide::SKILL_GUIDE_OVER)) GuideConfig::start(Guide::SKILL_GUIDE_OVER);
  } else if (hero->attr.isAllBulletNumLack()) {
    prompt(Guide::USE_ADDBULLET_SKILL, hud, skills.readyButtonOf(kFrenzySkill));
  }
}

}  // namespace dusk::SkillPrompts
