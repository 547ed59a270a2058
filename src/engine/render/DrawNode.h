#pragma once

#include <span>
#include <vector>

#include "engine/render/Paint.h"
#include "engine/scene/Node.h"

namespace dusk {

// Keeps filled shapes until it is cleared.
class DrawNode : public Node {
 public:
  struct Shape {
    std::vector<Vertex> triangles;
    Color color;
  };

  void fillRect(const Rect& rect, Color color);
  // The polygon must be convex.
  void fillPolygon(std::span<const Vec2> corners, Color color);
  void fillCircle(Vec2 center, float radius, Color color);
  void clear() { m_shapes.clear(); }

  const std::vector<Shape>& shapes() const { return m_shapes; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  std::vector<Shape> m_shapes;
};

}  // namespace dusk
