#pragma once

#include "rules/ItemKinds.h"
#include "screens/backpack/hero/WornSlots.h"
#include "ui/controls/HeroButtons.h"

namespace dusk {

class SkeletonNode;
struct HeroRecord;

// The left side of the backpack: the column of heroes, and the figure, slots and power of the one on show.
class HeroPanel {
 public:
  // The sheet of the effect with which a partner wakes up.
  static constexpr const char* actionFile = "interface/actionFile/backpackLayerEffect.plist";

  struct Callbacks {
    std::function<void(int heroId)> onHero;
    WornSlots::OnTap onSlot;
  };

  HeroPanel(Widget& root, const Callbacks& callbacks);

  int heroId() const { return m_buttons.selected(); }
  const HeroRecord& hero() const;
  const WornSlots& slots() const { return m_slots; }

  // Draws the lead hero and starts the decorations.
  void show();
  void switchTo(int heroId);
  void updateTitle() const;
  void updateMilPowerLabel() const;

  // --- The figure (HeroPanelFigure.cpp)

  // Builds it anew.
  void updateSpine();
  // Shows a change in one slot of clothing. Only the lead hero's clothes are ever seen.
  void updateSpine(EQUIP_TYPE slot);

 private:
  void updateBaseHeroInfo() const;

  // --- A partner fights or rests (HeroPanelPartners.cpp)

  void updateStateButton() const;
  void ChangeHeroAttack();
  void HeroIsAttack(int heroId) const;

  Widget& m_root;
  HeroButtons m_buttons;
  WornSlots m_slots;
  Handle<SkeletonNode> m_curSpine;
};

}  // namespace dusk
