#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "rules/Stages.h"

namespace dusk {

class Text;
class Widget;

// The panel of stage select that shows the mode, or the one for the difficulty: a picture and a name between
// two arrows.
class VariantPicker {
 public:
  struct Spec {
    const char* panel;
    const char* label;
    const char* leftArrow;
    const char* rightArrow;
    std::array<std::string_view, stage::MaxModeNum> names;
  };

  // `onArrow` hears -1 or 1, unless the name is rolling.
  VariantPicker(Widget& root, const Spec& spec, const std::function<void(int direction)>& onArrow);

  // Values count from 1.
  void show(int value);
  // The same, with the old name rolling out and the new one in.
  void roll(int value, int direction);

 private:
  void stopRolling();

  const Spec& m_spec;
  Widget& m_panel;
  Text& m_label;
};

}  // namespace dusk
