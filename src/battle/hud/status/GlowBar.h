#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/widget/LoadingBar.h"

namespace dusk {

// Shows a share in whole percent, which it answers, and moves the bar's glow to the end of the fill.
inline int fillGlowBar(LoadingBar& bar, Widget& glow, std::int64_t value, std::int64_t full) {
  const int percent = full > 0 ? static_cast<int>(std::clamp<std::int64_t>(value * 100 / full, 0, 100)) : 0;
  bar.setPercent(percent);
  glow.setPositionX(bar.contentSize().width * bar.percent() / 100);
  glow.setVisible(percent > 0);
  return percent;
}

// The same, with the glow found by its name among the bar's children.
inline int fillGlowBar(LoadingBar& bar, std::string_view glowName, std::int64_t value, std::int64_t full) {
  return fillGlowBar(bar, bar.get(glowName), value, full);
}

}  // namespace dusk
