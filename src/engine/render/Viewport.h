#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/render/Pixels.h"

namespace dusk {

// Where in a window the visible area is shown: in all of it if their shapes agree, else as large as fits,
// centred.
inline Rect viewportOf(Size visibleSize, PixelSize window) {
  const Size whole(window.width, window.height);
  const float scale = std::min(whole.width / visibleSize.width, whole.height / visibleSize.height);
  const Size size(std::round(visibleSize.width * scale), std::round(visibleSize.height * scale));
  return {{std::floor((whole.width - size.width) / 2), std::floor((whole.height - size.height) / 2)}, size};
}

}  // namespace dusk
