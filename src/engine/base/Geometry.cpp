/*
 * Rectangle and affine map arithmetic, with y upwards and angles clockwise.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace dusk {

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // Clamping at 0 keeps rectangles that lie apart from yielding a negative size.
  return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
          std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::of(Vec2 position, float clockwiseDegrees, Vec2 scale) {
  if (clockwiseDegrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(glm::radians(clockwiseDegrees));
  const float sin = std::sin(glm::radians(clockwiseDegrees));
  // At 90 degrees xAxis is about (0, -1): what pointed right now points down.
  return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
}

Rect Transform::apply(const Rect& rect) const {
  // Absolute values add up the reach of both axes, so a mirrored or turned rectangle still gets a
  // positive size.
  const Vec2 extent = glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height);
  return {apply(rect.center()) - extent / 2.f, Size{extent.x, extent.y}};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e9f;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (determinant == 0) return {{0, 0}, {0, 0}, {kFarAway, kFarAway}};
  Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant};
  // Chosen so that the inverse maps this map's origin back to (0, 0); it needs the inverted axes,
  // hence comes last.
  result.origin = -result.applyToOffset(origin);
  return result;
}

}  // namespace dusk
