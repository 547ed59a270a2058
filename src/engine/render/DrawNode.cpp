/*
 * Turns each filled shape into a list of triangles in the node's own coordinates, and draws the
 * lists in the order they were added, applying the node's transform and colour at each draw.
 */
#include "engine/render/DrawNode.h"

#include <cmath>

#include "engine/render/Renderer.h"

namespace dusk {

void DrawNode::fillRect(const Rect& rect, Color color) {
  const std::array<Vec2, 4> corners{
      {rect.origin(), {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
  fillPolygon(corners, color);
}

void DrawNode::fillPolygon(std::span<const Vec2> corners, Color color) {
  Shape& shape = m_shapes.emplace_back(Shape{{}, color});
  // A fan around the first corner: four corners give 0-1-2 and 0-2-3. Fewer than three leave a
  // shape without triangles.
  for (std::size_t i = 2; i < corners.size(); ++i) {
    shape.triangles.insert(shape.triangles.end(), {{corners[0]}, {corners[i - 1]}, {corners[i]}});
  }
}

void DrawNode::fillCircle(Vec2 center, float radius, Color color) {
  // Steps of 6 degrees give 60 corners and so 58 triangles, whatever the radius.
  constexpr int kStepDegrees = 6;
  std::vector<Vec2> corners;
  for (int degrees = 0; degrees < 360; degrees += kStepDegrees) {
    const float angle = glm::radians(static_cast<float>(degrees));
    corners.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
  fillPolygon(corners, color);
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
  for (const Shape& shape : m_shapes) {
    renderer.drawTriangles({}, {state.transform, state.color * shape.color}, shape.triangles);
  }
}

}  // namespace dusk
