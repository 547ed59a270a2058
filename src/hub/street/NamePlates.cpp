#include "hub/street/NamePlates.h"

#include <algorithm>

namespace dusk {
namespace {

// Touching edges do not hide any text.
bool covers(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

bool coversAny(const Rect& rect, std::span<const Rect> others) {
  return std::ranges::any_of(others, [&](const Rect& other) { return covers(rect, other); });
}

Rect raised(Rect rect, float rise) {
  rect.y += rise;
  return rect;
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

}  // namespace dusk
