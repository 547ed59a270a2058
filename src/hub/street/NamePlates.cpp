#include "hub/street/NamePlates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dusk {
namespace {

// Outlines that touch read as one word, so plates side by side keep a little air between them.
constexpr float kAir = 2;

bool covers(const Rect& a, const Rect& b) {
  return a.x < b.right() + kAir && b.x < a.right() + kAir && a.y < b.top() && b.y < a.top();
}

bool coversAny(const Rect& rect, std::span<const Rect> others) {
  return std::ranges::any_of(others, [&](const Rect& other) { return covers(rect, other); });
}

Rect raised(Rect rect, float rise) {
  rect.y += rise;
  return rect;
}

// How much room a plate at `x` leaves to its nearest neighbour: negative where they cover each other.
float roomAt(float x, std::span<const Stand> others, float reach) {
  float room = std::numeric_limits<float>::infinity();
  for (const Stand& other : others) room = std::min(room, std::abs(x - other.x) - other.reach - reach);
  return room;
}

}  // namespace

std::vector<PlateLift> liftPlates(std::span<const NamePlate> plates, std::span<const Rect> fixed,
                                  float line) {
  std::vector<PlateLift> lifts(plates.size());
  std::vector<Rect> taken(fixed.begin(), fixed.end());
  for (std::size_t i = 0; i < plates.size(); ++i) {
    // Ends, since only finitely many rectangles lie above.
    while (coversAny(raised(plates[i].name, lifts[i].lines * line), taken)) ++lifts[i].lines;
    taken.push_back(raised(plates[i].name, lifts[i].lines * line));
  }
  for (std::size_t i = 0; i < plates.size(); ++i) {
    if (!plates[i].title) continue;
    const Rect title = raised(*plates[i].title, lifts[i].lines * line);
    lifts[i].showsTitle = !coversAny(title, taken);
    if (lifts[i].showsTitle) taken.push_back(title);
  }
  return lifts;
}

bool standsClear(std::span<const Stand> others, Stand stand, float gap) {
  return roomAt(stand.x, others, stand.reach) >= gap;
}

int pickStand(std::span<const Stand> others, float reach, int from, int to, float gap, Random& random) {
  const auto room = [&](int x) { return roomAt(static_cast<float>(x), others, reach); };
  std::vector<int> places;
  for (int x = from; x <= to; ++x) {
    if (room(x) >= gap) places.push_back(x);
  }
  if (places.empty()) {
    float most = -std::numeric_limits<float>::infinity();
    for (int x = from; x <= to; ++x) most = std::max(most, room(x));
    for (int x = from; x <= to; ++x) {
      if (room(x) == most) places.push_back(x);
    }
  }
  // Always one draw, so that how full the street is does not change what the game draws after it.
  return places[random.upTo(static_cast<int>(places.size())) - 1];
}

int nearestStand(std::span<const Stand> others, Stand wanted, int from, int to, float gap) {
  const auto room = [&](int x) { return roomAt(static_cast<float>(x), others, wanted.reach); };
  const auto distance = [&](int x) { return std::abs(static_cast<float>(x) - wanted.x); };
  // Clear places before crowded ones; of the clear ones the nearest, of the crowded ones the roomiest.
  const auto clear = [&](int x) { return standsClear(others, {static_cast<float>(x), wanted.reach}, gap); };
  const auto better = [&](int x, int than) {
    if (clear(x) != clear(than)) return clear(x);
    return clear(x) ? distance(x) < distance(than) : room(x) > room(than);
  };
  int best = from;
  for (int x = from + 1; x <= to; ++x) {
    if (better(x, best)) best = x;
  }
  return best;
}

}  // namespace dusk
