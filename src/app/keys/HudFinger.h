#pragma once

#include <optional>
#include <string_view>

#include "battle/hud/controls/Joystick.h"

namespace dusk {

// A finger that finds the HUD's controls by itself, in whichever scheme is on screen. Its touches go through
// the dispatcher like any other, so masks apply. It keeps off a control that is hidden, paused or spent,
// where it would hit whatever else lies there.
class HudFinger {
 public:
  explicit HudFinger(int finger) : m_finger(finger) {}

  // Whether the HUD has a control for that direction.
  static bool canSteer(MoveDirection direction);

  // Comes down on the widget of that name; false if it cannot be pressed now.
  bool press(std::string_view control);
  // Holds the move pad or a direction button that way. Call it again and again: it changes over to the new
  // controls after a rebuild.
  void steer(std::optional<MoveDirection> direction);
  void lift();

 private:
  int m_finger;
  Handle<Node> m_steering;
  std::optional<MoveDirection> m_direction;
};

}  // namespace dusk
