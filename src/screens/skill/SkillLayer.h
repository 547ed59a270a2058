#pragma once

#include "screens/skill/SkillDataParser.h"
#include "screens/skill/SkillHelper.h"
#include "ui/controls/HeroButtons.h"
#include "ui/controls/PagedGrid.h"
#include "ui/screen/FeatureScreen.h"

namespace dusk {

class SkillDrag;

// The skills screen: each hero's four slots and pages of other skills. The player learns and upgrades skills,
// and moves them into and out of the slots by button or by dragging.
class SkillLayer : public FeatureScreen {
 public:
  SkillLayer();

 private:
  // A slot or a place of the pages; neither while nothing is selected.
  struct Spot {
    int slot = 0;
    int place = 0;
    bool operator==(const Spot&) const = default;
  };

  void onEnter() override;

  void showHero(int heroId);
  void fillPages();
  void closeUpPages();
  void drawCell(Spot spot);
  void select(Spot spot);
  void refresh();
  void handleCellTouch(Spot spot, Widget& cell, TouchEvent event);
  Widget* cellOf(Spot spot) const;
  int skillOf(Spot spot) const;

  template <class Command>
  void raiseSkill(SkillHelper::Effect effect);
  void equip(int slot, bool withShow);
  void playEquipShow(Spot from, Spot to, bool closeUp);
  void takeOff();
  void drop(Spot from, const Rect& copy);

  SkillDataParser m_skills;
  HeroButtons m_heroButtons;
  PagedGrid m_pages;
  Handle<SkillDrag> m_drag;
  Spot m_selected;
};

}  // namespace dusk
