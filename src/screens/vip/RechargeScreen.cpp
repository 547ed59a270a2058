/*
 * The return button sets a flag before closing, and onClosed reads it to show a running battle
 * again.
 */
#include "screens/vip/RechargeScreen.h"

#include "battle/flow/GameController.h"
#include "core/state/Data.h"

namespace dusk {

void RechargeScreen::onBack() {
  m_showsBattleAfter = true;
  close();
}

void RechargeScreen::onClosed() {
  if (m_showsBattleAfter && Data::getInstance().Status == GameStatus::Battle) {
    GameController::setBattleSceneVisible(true);
  }
}

}  // namespace dusk
