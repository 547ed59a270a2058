#pragma once

#include <algorithm>
#include <glm/vec2.hpp>
#include <optional>

#include "engine/render/Pixels.h"

namespace dusk {

// Hands out room in an image, row after row.
class Shelves {
 public:
  explicit Shelves(PixelSize whole) : m_whole(whole) {}

  // The upper left corner of a free place, on the current shelf or a new one. Nothing once it is full.
  std::optional<glm::ivec2> take(PixelSize size) {
    if (m_next.x + size.width > m_whole.width) m_next = {0, m_bottom};
    if (size.width > m_whole.width || m_next.y + size.height > m_whole.height) return std::nullopt;
    const glm::ivec2 corner = m_next;
    m_next.x += size.width;
    m_bottom = std::max(m_bottom, corner.y + size.height);
    return corner;
  }

 private:
  PixelSize m_whole;
  glm::ivec2 m_next{0, 0};
  int m_bottom = 0;
};

}  // namespace dusk
