#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Random.h"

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

// Where a walker stands, or is bound for, and how far its plate reaches to either side of that.
struct Stand {
  float x = 0;
  float reach = 0;
};

// Where a passer-by goes to stand next: a random whole number from `from` to `to` at which its plate, `reach`
// to either side, keeps `gap` clear of the plates of all `others`, as people in a street keep a little room
// between them. Where the street is too full for that, the place that comes nearest to it.
int pickStand(std::span<const Stand> others, float reach, int from, int to, float gap, Random& random);
// The clear place from `from` to `to` nearest to where a walker would stand, for one who comes into the
// street where another stands already; where there is none, the roomiest. It draws nothing, so that how full
// the street is does not change what the game draws after it.
int nearestStand(std::span<const Stand> others, Stand wanted, int from, int to, float gap);
// Whether a plate there keeps `gap` clear of all the others.
bool standsClear(std::span<const Stand> others, Stand stand, float gap);

}  // namespace dusk
