#include "engine/render/OpaqueBlocks.h"

#include <algorithm>
#include <cmath>

namespace dusk {

OpaqueBlocks::OpaqueBlocks(const Pixels& pixels)
    : m_columns((pixels.width + kBlock - 1) / kBlock),
      m_rows((pixels.height + kBlock - 1) / kBlock),
      m_width(pixels.width),
      m_height(pixels.height),
      m_seeThrough(static_cast<std::size_t>(m_columns + 1) * (m_rows + 1), 0) {
  std::vector<std::uint8_t> clear(static_cast<std::size_t>(m_columns) * m_rows, 0);
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      if (pixels.at(x, y)[3] != 255) clear[static_cast<std::size_t>(y / kBlock) * m_columns + x / kBlock] = 1;
    }
  }
  const auto corner = [this](int column, int row) -> std::uint32_t& {
    return m_seeThrough[static_cast<std::size_t>(row) * (m_columns + 1) + column];
  };
  for (int row = 0; row < m_rows; ++row) {
    for (int column = 0; column < m_columns; ++column) {
      corner(column + 1, row + 1) = clear[static_cast<std::size_t>(row) * m_columns + column] +
                                    corner(column, row + 1) + corner(column + 1, row) - corner(column, row);
    }
  }
}

bool OpaqueBlocks::covers(const Rect& area) const {
  const auto width = static_cast<float>(m_width);
  const auto height = static_cast<float>(m_height);
  if (m_seeThrough.empty() || !(area.x >= 0 && area.y >= 0 && area.right() <= width && area.top() <= height))
    return false;
  // At the edges sampling repeats the image's own border.
  const float left = std::max(std::floor(area.x) - 1, 0.f);
  const float bottom = std::max(std::floor(area.y) - 1, 0.f);
  const float right = std::min(std::ceil(area.right()) + 1, width);
  const float top = std::min(std::ceil(area.top()) + 1, height);
  const int firstColumn = static_cast<int>(left) / kBlock;
  const int firstRow = static_cast<int>(bottom) / kBlock;
  const int endColumn = (static_cast<int>(right) + kBlock - 1) / kBlock;
  const int endRow = (static_cast<int>(top) + kBlock - 1) / kBlock;
  const auto corner = [this](int column, int row) {
    return m_seeThrough[static_cast<std::size_t>(row) * (m_columns + 1) + column];
  };
  return corner(endColumn, endRow) - corner(firstColumn, endRow) - corner(endColumn, firstRow) +
             corner(firstColumn, firstRow) ==
         0;
}

}  // namespace dusk
