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
  // Takes its place on a screen of another size.
  void dock();

 private:
  void slideTo(float fromRightEdge, Ease ease);

  KillNum& m_number;
  float m_fromRightEdge;  // where it is, or is sliding to
};

}  // namespace dusk
