/*
 * Maps the options onto a panel, once, in the constructor.
 */
#include "core/overlay/ShieldLayer.h"

#include "core/config/Screen.h"

namespace dusk {

ShieldLayer::ShieldLayer(int opacity, ShieldOptions options) : Panel(options.size.value_or(Screen::size())) {
  setName("ShieldLayer");
  setPosition(Screen::center());
  setFill(options.color.withAlpha(static_cast<std::uint8_t>(opacity)));
  setTouchEnabled(!options.touchOff);
  // Stays after `setTouchEnabled`, so that a handler wins over `touchOff`.
  if (options.onTouch) setTouchHandler(std::move(options.onTouch));
}

}  // namespace dusk
