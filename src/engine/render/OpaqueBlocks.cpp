/*
 * Counts, once for each image, the blocks that hold a pixel with an alpha below 255, and then
 * answers whether an area touches none of them.
 */
#include "engine/render/OpaqueBlocks.h"

#include <algorithm>
#include <cmath>

namespace dusk {

OpaqueBlocks::OpaqueBlocks(const Pixels& pixels)
    : m_width(pixels.width),
      m_height(pixels.height),
      m_seeThrough(
          BlockCounts::of(pixels, kBlock, [](const Pixels::Rgba& pixel) { return pixel[3] != 255; })) {}

bool OpaqueBlocks::covers(const Rect& area) const {
  const auto width = static_cast<float>(m_width);
  const auto height = static_cast<float>(m_height);
  // Written as a negation so that NaN coordinates, which fail every comparison, are turned away
  // too.
  if (m_seeThrough.empty() || !(area.x >= 0 && area.y >= 0 && area.right() <= width && area.top() <= height))
    return false;
  // The first pixels and the ends that samples reach; at the edges sampling repeats the image's own border.
  const float left = std::max(std::floor(area.x - 0.5f), 0.f);
  const float bottom = std::max(std::floor(area.y - 0.5f), 0.f);
  const float right = std::min(std::ceil(area.right() - 0.5f) + 1, width);
  const float top = std::min(std::ceil(area.top() - 0.5f) + 1, height);
  // Blocks are rounded outwards. From 8 to 16 in a wide image, samples reach pixels 7 to 16, so
  // columns 0 to 2 count; from 8.5 to 15.5 only column 1 does.
  const int firstColumn = static_cast<int>(left) / kBlock;
  const int firstRow = static_cast<int>(bottom) / kBlock;
  const int endColumn = (static_cast<int>(right) + kBlock - 1) / kBlock;
  const int endRow = (static_cast<int>(top) + kBlock - 1) / kBlock;
  return m_seeThrough.count(firstColumn, firstRow, endColumn, endRow) == 0;
}

}  // namespace dusk
