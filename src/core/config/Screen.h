#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Owned.h"

// The visible area in design units, and the one way to switch scenes.
namespace dusk::Screen {

inline constexpr Size kDesignSize{960, 640};
// The zoom of a pressed button.
inline constexpr float BtScaleZoom = -0.1f;
inline constexpr const char* DEFAULT_TTF_FONT = "resource/font/SimHei.ttf";

Size size();
inline float width() { return size().width; }
inline float height() { return size().height; }
inline Vec2 center() { return size().center(); }
// The scale at which a background of the design size covers the visible area.
float ScaleValue();

// Fits the design size to a window: its height, or its width when the window is nearly square. The other side
// follows the window's shape, so there are no borders.
void setAutoScale(Size framePixels);

// Gives the scene its top node and makes both current in `Data` at once; it is shown from the next frame.
Node& runScene(Owned<Node> scene);
// The same with a new, empty scene.
Node& runScene();

}  // namespace dusk::Screen
