#pragma once

#include <functional>

#include "engine/widget/Widget.h"

namespace dusk {

// An on/off switch whose thumb slides across at a tap.
class SwitchControl : public Widget {
 public:
  SwitchControl(bool on, std::function<void(bool on)> onChanged);

 private:
  Vec2 sliderPlace() const;

  bool m_on;
  float m_travel = 0;
};

}  // namespace dusk
