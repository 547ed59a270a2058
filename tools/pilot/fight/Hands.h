#pragma once

#include "app/keys/HudFinger.h"

namespace dusk::pilot {

// The fighter's only means: one finger that steers, one that aims and one that taps.
class Hands {
 public:
  Hands();
  ~Hands() { letGo(); }

  // -1 is left, 1 right and 0 stands still.
  void walk(int direction);
  // Holds a finger on the battlefield, in that direction from the hero.
  void fire(Vec2 direction);
  void ceaseFire();
  // False if the control cannot be used now.
  bool tap(std::string_view control);
  void letGo();

 private:
  HudFinger m_steering;
  HudFinger m_tapping;
};

}  // namespace dusk::pilot
