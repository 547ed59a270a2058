/*
 * Sets up the jump, skill and missile buttons and shows on them when they can be used. A skill's
 * remaining cooldown is read from the hero and played as a shrinking ring, and its button takes no
 * touches until that animation ends. The missile button stays touchable and checks the hero's
 * anger at the press instead, while `updateHeroAnger` repaints its ring and icon. Skill buttons
 * are kept in `m_skills` by slot, which the cooldown, the showing and hiding and the search by
 * skill id all rely on.
 */
#include "battle/hud/controls/UIBattleRightBottom.h"

#include <fmt/format.h>

#include "battle/hero/Hero.h"
#include "battle/hud/controls/ControlledUnit.h"
#include "battle/skill/SkillFactory.h"
#include "core/state/FileHelper.h"
#include "engine/action/Actions.h"
#include "engine/render/RadialProgress.h"
#include "engine/render/RenderActions.h"
#include "engine/render/Sprite.h"
#include "player/DataJsonHelper.h"
#include "player/OpenLevelNoticData.h"

namespace dusk {
namespace {

constexpr int kSkillSlots = 3;
constexpr float kIconScale = 0.8f;
constexpr int kCooldownOpacity = 150;
constexpr Color kCharging{80, 80, 80};

const char* layoutFile() {
  return FileHelper::Config().ShootType == ControlStyle::Joystick ? "BattleLayerRightBottomLayer.csb"
                                                                  : "BattleLayerRightBottomLayerType2.csb";
}

template <class T>
T& addCentred(Widget& button, std::string_view image) {
  T& added = button.add<T>(image);
  added.setPosition(button.contentSize().center());
  return added;
}

RadialProgress& createCdProgressToNode(Widget& button) {
  auto& ring = addCentred<RadialProgress>(button, "interface/battleLayer/Pic_BattleLayer_Skill_CD.png");
  ring.setName("cdProgress");
  ring.setOpacity(kCooldownOpacity);
  return ring;
}

}  // namespace

UIBattleRightBottom::UIBattleRightBottom(const Hero& hero)
    : Layout(layoutFile()), m_missileButton(get("Button_Skill4")) {
  // Bound to the start of the touch, so the jump does not wait for the finger to lift.
  onClickBtn(get("Button_Jump"), &Hero::jump, TouchEvent::Began);
  if (OpenLevelNoticData::getInstance().isOpen(OPEN_LEVEL_TAG::SKILL)) {
    // A hero with five skills gets buttons for the first three, and one with two gets two. Slots
    // count from 1, while the skill list is indexed from 0.
    const int skills = std::min(static_cast<int>(hero.data->Skills.size()), kSkillSlots);
    for (int slot = 1; slot <= skills; ++slot) initSkillBtn(hero, slot);
  }
  initMissileBtn();
  // Must follow `initMissileBtn`, which creates the ring and the icon that this call changes.
  updateHeroAnger(hero.anger);
  setSkillsShown(!hero.isCard);
}

void UIBattleRightBottom::initSkillBtn(const Hero& hero, int slot) {
  Widget& button = get(fmt::format("Button_Skill{}", slot));
  const int skillId = hero.data->Skills[slot - 1].SkillId;
  addCentred<Sprite>(button, DataJsonHelper::getSkillIconPathByItemId(skillId)).setScale(kIconScale);
  // The entry has to exist before the cooldown is started below, because `runCdProgress` looks the
  // slot up with `at`, which throws if it is missing.
  m_skills[slot] = {skillId, &button, &createCdProgressToNode(button)};
  onClickBtn(button, [this, slot](Hero& user) {
    user.useSkillById(slot);
    // The cooldown is read back from the hero after the use; if none is running, the button simply
    // stays ready.
    runCdProgress(user, slot);
  });

  // Picks up a cooldown that was already running when the controls were built: 3 seconds left of
  // 12 start the ring at 25 percent.
  if (const double left = hero.getSkillCDTimeById(slot); left > 0)
    runCdProgress(hero, slot, static_cast<float>(std::floor(left / hero.getSkillMaxCDTimeById(slot) * 100)));
}

void UIBattleRightBottom::runCdProgress(const Hero& hero, int slot, float fromPercent) {
  const Seconds left = hero.getSkillCDTimeById(slot);
  if (left <= 0) return;
  const auto [skillId, button, ring] = m_skills.at(slot);
  button->setTouchEnabled(false);
  ring->setPercentage(fromPercent);
  // The animation lasts for the time left, not for the full cooldown, so the ring empties as the
  // cooldown ends whatever percentage it starts from. From 25 percent over 3 seconds it moves as
  // fast as from 100 over 12.
  ring->runAction(act::sequence(act::progressTo(left, 0),
                                act::call([button = button] { button->setTouchEnabled(true); })));
}

void UIBattleRightBottom::initMissileBtn() {
  m_missileIcon = &addCentred<Sprite>(m_missileButton, "big_skill.png");
  m_missileIcon->setName("sprite");
  m_missileIcon->setScale(kIconScale);
  m_missileIcon->setColor(kCharging);
  m_angerRing = &addCentred<RadialProgress>(m_missileButton, "big_cd_red.png");
  m_angerRing->setName("cdProgress");
  // Mirrored, which reverses the direction in which the ring sweeps.
  m_angerRing->setScaleX(-1);

  onClickBtn(m_missileButton, [this](Hero& hero) {
    if (hero.anger < MaxAnger) return;
    SkillFactory::createMissileSkill(hero);
    // The hero's own value is cleared as well as the display, since the next press tests the hero
    // and not the ring.
    hero.anger = 0;
    updateHeroAnger(0);
  });
}

void UIBattleRightBottom::updateHeroAnger(int anger) {
  m_angerRing->setPercentage(100.f * static_cast<float>(anger) / MaxAnger);
  m_missileIcon->setColor(anger >= MaxAnger ? kWhite : kCharging);
}

void UIBattleRightBottom::setSkillsShown(bool shown) {
  m_missileButton.setVisible(shown);
  for (const auto& [slot, skill] : m_skills) skill.button->setVisible(shown);
}

// A skill that is hidden, cooling down or not in a slot gives null, so callers must test the
// result.
Widget* UIBattleRightBottom::readyButtonOf(int skillId) const {
  for (const auto& [slot, skill] : m_skills) {
    if (skill.skillId == skillId && skill.button->isShown() && skill.button->isTouchEnabled())
      return skill.button;
  }
  return nullptr;
}

}  // namespace dusk
