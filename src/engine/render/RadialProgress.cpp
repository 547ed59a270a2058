/*
 * Draws a share of an image as a fan of triangles around its centre, clockwise from the top, or
 * the other way when reversed.
 */
#include "engine/render/RadialProgress.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace dusk {
namespace {

// Where a ray from the centre, so many degrees clockwise from the top, leaves the square from -1 to 1.
Vec2 pointOnSquare(float degrees) {
  const Vec2 direction(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  // Scales the longer side to 1: 45 degrees gives the corner (1, 1).
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

RadialProgress::RadialProgress(std::string_view image) : m_frame(loadImage(image)) {
  setAnchor({0.5f, 0.5f});
  if (m_frame) setContentSize(m_frame->size);
}

void RadialProgress::setPercentage(float percentage) { m_percentage = std::clamp(percentage, 0.f, 100.f); }

void RadialProgress::draw(Renderer& renderer, const DrawState& state) {
  if (!m_frame) return;
  const SpriteFrame& frame = *m_frame;
  const auto vertexAt = [&](Vec2 onSquare) {
    // Texels count downwards, hence the turned y; `share` is turned back below for the node's
    // upward axis.
    const Vec2 inRect =
        (Vec2(m_reversed ? -onSquare.x : onSquare.x, -onSquare.y) + 1.f) * frame.rect.size().center();
    const Vec2 share = (frame.offset + inRect) / frame.size.extent();
    return Vertex{Vec2(share.x, 1 - share.y) * contentSize().extent(), frame.rect.origin() + inRect};
  };

  // Steps of 45 degrees put a vertex on every corner passed, so no triangle cuts one off. At 30
  // percent the sweep is 108 degrees: 0 to 45, 45 to 90 and 90 to 108. At 0 the fan is empty.
  constexpr float kCornerToMiddle = 45;
  const float sweep = m_percentage * 360 / 100;
  std::vector<Vertex> fan;
  for (float from = 0; from < sweep; from += kCornerToMiddle) {
    const float to = std::min(from + kCornerToMiddle, sweep);
    fan.insert(fan.end(), {vertexAt({0, 0}), vertexAt(pointOnSquare(from)), vertexAt(pointOnSquare(to))});
  }
  renderer.drawTriangles({frame.texture.get(), shader().get()}, state, fan);
}

}  // namespace dusk
