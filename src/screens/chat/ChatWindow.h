#pragma once

#include "engine/widget/ScrollView.h"

namespace dusk::chatWindow {

// The tab that shows every channel's messages; the others carry their channel's number.
inline constexpr int kAll = 0;
inline constexpr float kSmallZoom = -0.03f;
// The lists' bars stay shown, so the message cells leave room for them.
inline constexpr ScrollBarStyle kBar{.autoHide = false, .width = 7, .margin = 5, .color = {166, 160, 174}};

}  // namespace dusk::chatWindow
