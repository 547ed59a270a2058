#pragma once

#include "battle/hud/controls/Joystick.h"
#include "engine/layout/Layout.h"
#include "rules/Ids.h"

namespace dusk {

// The lower left corner: the gun switch, the medicine and the ammunition box and, where the settings ask for
// them, the direction buttons.
class UIBattleLeftBottom final : public Layout {
 public:
  explicit UIBattleLeftBottom(bool forPlane);

  // Lets go of any direction button that is held.
  void releaseDirections();
  // Shows on the gun switch the gun that it would change to, or nothing when there is none to change to.
  void refreshGunIcon();

 private:
  void bindDirection(std::string_view name, MoveDirection direction);
  void initItemBtns();
  void offerItem(Widget& button, ItemId item, int usesLeft);

  std::vector<Widget*> m_directionButtons;
};

}  // namespace dusk
