#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "pilot/Pilot.h"
#include "pilot/Sight.h"

namespace dusk::test {

// Drags the slider of the check before a stage, and lets go `offset` to the right of the marker.
inline void slideToMarker(pilot::Pilot& pilot, float offset = 0) {
  const Vec2 middle = pilot::findOnScreen({"Slider_bg"})->worldRect().center();
  const float x = pilot::findOnScreen({"Image_icon2"})->worldPosition().x + offset;
  TouchDispatcher& touches = pilot.director().touches();
  touches.down(1, middle);
  touches.move(1, {x, middle.y});
  touches.up(1);
  pilot.wait(0.2);
}

}  // namespace dusk::test
