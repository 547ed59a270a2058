/*
 * Measures distance and direction between two points or live nodes, and shifts design coordinates
 * to the screen.
 */
#include "player/CalUtil.h"

#include <cmath>
#include <numbers>

#include "core/config/Screen.h"
#include "engine/scene/Node.h"

namespace dusk::CalUtil {
namespace {

// The null tests come first, as isGone needs a node to ask.
bool bothLive(const Node* a, const Node* b) { return a && b && !a->isGone() && !b->isGone(); }

}  // namespace

double calTwoNodeDis(const Node* a, const Node* b) {
  if (!bothLive(a, b)) return 0;
  const Vec2 offset = b->position() - a->position();
  return std::hypot(double{offset.x}, double{offset.y});
}

double calTwoNodeDeg(const Node* from, const Node* to) {
  return bothLive(from, to) ? calTwoPosDeg(from->position(), to->position()) : 0;
}

double calTwoPosDeg(Vec2 from, Vec2 to) {
  // From (0, 0) to (0, 5) this gives 90, and to (0, -5) it gives -90.
  return std::atan2(double{to.y} - from.y, double{to.x} - from.x) / std::numbers::pi * 180;
}

// With the screen's centre at (568, 320), the design point (100, 100) becomes (188, 100).
Vec2 convertPos(Vec2 point) { return point + Screen::center() - Screen::kDesignSize.center(); }

}  // namespace dusk::CalUtil
