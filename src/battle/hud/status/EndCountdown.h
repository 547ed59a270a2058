#pragma once

#include <functional>

#include "engine/render/Sprite.h"

namespace dusk {

// Three, two, one at the exit. It calls back on the one, and removes itself a beat later.
class EndCountdown final : public Sprite {
 public:
  explicit EndCountdown(std::function<void()> onDone);

 private:
  Action showDigit(int digit);

  Sprite& m_ring;
  Sprite& m_glow;
  Sprite& m_digit;
};

}  // namespace dusk
