#pragma once

#include "engine/layout/Layout.h"

namespace dusk {

class LoadingBar;
class PartnerSlot;
class Text;

// The hero panel: level, hit points and ammunition, with the partners' slots below.
class UIBattleLeftTop final : public Layout {
 public:
  UIBattleLeftTop();

  void initLeftTop();
  // Answers the percentage that the bar shows.
  int updateHpLabel(int hp, int maxHp);
  void updateBulletLabel(int clip, int reserve, int capacity);
  // Null for a hero id without a slot.
  PartnerSlot* slotOf(int heroId) const;

 private:
  void updateAssistPlayer();

  std::vector<PartnerSlot*> m_friendsNodes;
  // A crowd hits the hero many times a frame, and each hit shows his hit points anew.
  Text& m_hpText;
  LoadingBar& m_hpBar;
  Widget& m_hpGlow;
};

}  // namespace dusk
