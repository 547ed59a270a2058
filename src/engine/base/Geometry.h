#pragma once

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <type_traits>

namespace dusk {

// A point or an offset; y grows upwards.
using Vec2 = glm::vec2;

template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h)
      : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  Vec2 extent() const { return {width, height}; }
  Vec2 center() const { return extent() / 2.f; }
  bool operator==(const Size&) const = default;
};

// An upright rectangle; (x, y) is its lower-left corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(Number auto left, Number auto bottom, Number auto w, Number auto h)
      : x(static_cast<float>(left)),
        y(static_cast<float>(bottom)),
        width(static_cast<float>(w)),
        height(static_cast<float>(h)) {}
  Rect(Vec2 origin, Size size) : Rect(origin.x, origin.y, size.width, size.height) {}

  float right() const { return x + width; }
  float top() const { return y + height; }
  Vec2 origin() const { return {x, y}; }
  Size size() const { return {width, height}; }
  Vec2 center() const { return origin() + size().center(); }

  // Edges count as inside.
  bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
  bool intersects(const Rect& o) const {
    return x <= o.right() && o.x <= right() && y <= o.top() && o.y <= top();
  }
  // The common part; it has no area when there is none.
  Rect intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// An affine map of the plane: where the two unit vectors and the origin go.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Transform of(Vec2 position, float clockwiseDegrees, Vec2 scale);

  Vec2 applyToOffset(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 apply(Vec2 p) const { return applyToOffset(p) + origin; }
  // The upright box around the mapped rectangle.
  Rect apply(const Rect& rect) const;
  // `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
  }
  // The inverse of a collapsed map (scale 0) sends every point far away, so that nothing is hit.
  Transform inverse() const;
};

}  // namespace dusk
