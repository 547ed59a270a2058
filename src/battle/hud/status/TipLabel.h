#pragma once

#include "engine/render/Sprite.h"

namespace dusk {

class Label;

// A line that rises from the middle of the screen and fades.
class TipLabel final : public Sprite {
 public:
  TipLabel();

  // Does nothing while the same text is still on screen.
  void show(std::string_view text);

 private:
  Label& m_label;
};

}  // namespace dusk
