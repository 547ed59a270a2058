#pragma once

#include <map>

#include "engine/layout/Layout.h"

namespace dusk {

class Hero;
class RadialProgress;
class Sprite;

// The lower right corner: the jump, the unit's skills with their cooldowns, and the missiles that anger pays
// for.
class UIBattleRightBottom final : public Layout {
 public:
  explicit UIBattleRightBottom(const Hero& hero);

  void updateHeroAnger(int anger);
  void hideSkillBtns() { setSkillsShown(false); }
  void showSkillBtns() { setSkillsShown(true); }
  // The button of that skill, if it is on show and ready.
  Widget* readyButtonOf(int skillId) const;

 private:
  struct SkillButton {
    int skillId;
    Widget* button;
    RadialProgress* cdProgress;
  };

  void initSkillBtn(const Hero& hero, int slot);
  void initMissileBtn();
  void runCdProgress(const Hero& hero, int slot, float fromPercent = 100);
  void setSkillsShown(bool shown);

  std::map<int, SkillButton> m_skills;  // by slot
  Widget& m_missileButton;
  Sprite* m_missileIcon = nullptr;
  RadialProgress* m_angerRing = nullptr;
};

}  // namespace dusk
