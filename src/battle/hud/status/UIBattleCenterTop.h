#pragma once

#include "engine/layout/Layout.h"

namespace dusk {

class MonsterBase;

// The enemy bar, which slides in at the top for the elite, boss or arena opponent that was last hit. Its hit
// points are five bars, one over the other.
class UIBattleCenterTop final : public Layout {
 public:
  UIBattleCenterTop();

  void showMonsterInfo(MonsterBase& unit);
  // Takes its place on a screen of another size.
  void dock();

 private:
  void hideMonsterInfo();
  void reloadMonsterInfo();
  void updateTopMonsterHp();
  void useStyle(int style);
  // A widget of the style in use.
  Widget& part(std::string_view stem);

  Handle<MonsterBase> m_curShowMonster;
  int m_style = 1;
};

}  // namespace dusk
