#pragma once

#include <string_view>

#include "engine/base/Clock.h"

namespace dusk {
class Node;
}

// Lights that play over a widget for as long as it lives.
namespace dusk::Shines {

struct Sweep {
  std::string_view light;  // frames
  std::string_view shape;  // the light shows only within it
  Seconds duration = 1;
  Seconds pause = 0;
  int opacity = 255;
  bool leftwards = false;
};

// A light that crosses the middle of `host` again and again.
void addSweep(Node& host, const Sweep& sweep);

struct StandLight {
  int opacity = 180;  // of the crossing light
  bool leftwards = true;
};

// The pulsing glow of the stand under a hero figure, and a light that crosses it. `colour` is "Blue" or
// "Red".
void lightStand(Node& stand, std::string_view colour = "Blue", StandLight light = {});

}  // namespace dusk::Shines
