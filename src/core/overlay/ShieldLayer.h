#pragma once

#include "engine/widget/Panel.h"

namespace dusk {

struct ShieldOptions {
  std::optional<Size> size;  // the screen's if absent
  Color color = kBlack;
  Widget::TouchHandler onTouch;  // makes it a tap-to-close area
  bool touchOff = false;         // lets touches through, unless there is an `onTouch`
};

// Dims what lies behind it and keeps touches from it. It is anchored at its centre, and starts at the centre
// of the screen.
class ShieldLayer : public Panel {
 public:
  // Behind dialogs and feature screens.
  static constexpr int kScreenDim = 153;

  explicit ShieldLayer(int opacity = 150, ShieldOptions options = {});
};

}  // namespace dusk
