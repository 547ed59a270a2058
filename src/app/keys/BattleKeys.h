#pragma once

#include <vector>

#include "app/keys/HudFinger.h"

namespace dusk {

// A desktop has one pointer, so the keyboard lends it more fingers: a key that is held is a touch on one of
// the HUD's controls.
class BattleKeys : public Tracked {
 public:
  BattleKeys();

 private:
  struct MoveKey;

  void handleKey(std::string_view key, bool down);
  void steer();

  HudFinger m_moveFinger;
  std::vector<const MoveKey*> m_heldMoves;  // the latest counts
};

}  // namespace dusk
