#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace dusk {

// What floats over a walker's head: its name, and above that its title if it has one.
struct NamePlate {
  Rect name;
  std::optional<Rect> title;
};

struct PlateLift {
  int lines = 0;
  bool showsTitle = false;
};

// Keeps the street's plates from covering one another, where walkers crowd together: the walkers themselves
// stay where they are. Plates come front first, at their usual places. Each name rises by whole lines of
// `line` until it is clear of the names before it and of `fixed`; names come first, so a title shows only
// where it covers no name, nothing fixed and no title before it.
std::vector<PlateLift> liftPlates(std::span<const NamePlate> plates, std::span<const Rect> fixed, float line);

}  // namespace dusk
