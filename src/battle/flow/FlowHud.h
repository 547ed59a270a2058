#pragma once

#include <functional>
#include <string>

#include "battle/world/BattleServices.h"

namespace dusk {

struct RunningTask;

// What the controller, the task tracker and the dialogs ask of the HUD, beyond what the simulation does.
class FlowHud : public BattleHud {
 public:
  // Null outside a battle.
  static FlowHud* current();

  virtual void updateGameTime(const std::string& text) = 0;
  virtual void updateTaskTime(const std::string& text) = 0;
  virtual void updateTaskBlood(int lives) = 0;
  virtual void updateTaskInfo(const RunningTask& task) = 0;
  // The goal is met: points the way to the exit.
  virtual void showWinArrow() = 0;
  // The countdown at the exit.
  virtual void createEndTimerDownAction(std::function<void()> onDone) = 0;
  virtual void cancelEndTimerDown() = 0;
  // The control schemes have changed.
  virtual void reCreateUIBottom() = 0;
  // Shows or hides the HUD with its pads.
  virtual void setShown(bool shown) { setVisible(shown); }

  // The bomb beside the clock of the flying goods.
  Handle<Node> bomb_spr;
};

// 75 seconds read "01:15"; the minutes start again after 59.
std::string clockText(int seconds);

}  // namespace dusk
