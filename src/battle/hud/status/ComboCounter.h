#pragma once

#include "engine/render/Sprite.h"

namespace dusk {

class KillNum;

// Counts a chain of kills. It waits off the right edge until the second.
class ComboCounter final : public Sprite {
 public:
  ComboCounter();

  void showComboNum(int kills);
  void hideComboNum();

 private:
  void slideTo(float fromRightEdge, Ease ease);

  KillNum& m_number;
};

}  // namespace dusk
