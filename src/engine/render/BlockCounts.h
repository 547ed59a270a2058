#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Pixels.h"

namespace dusk {

// How many blocks of an image are marked, over any range of them, each count found in four steps. Rows count
// from the top, and the ends of a range are one past its last block.
class BlockCounts {
 public:
  BlockCounts() = default;

  // Marks each block, `block` pixels square, that holds a pixel of which `marked` holds.
  template <class Marked>
  static BlockCounts of(const Pixels& pixels, int block, Marked marked) {
    const int columns = (pixels.width + block - 1) / block;
    const int rows = (pixels.height + block - 1) / block;
    std::vector<std::uint8_t> flags(static_cast<std::size_t>(columns) * rows, 0);
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        if (marked(pixels.at(x, y))) flags[static_cast<std::size_t>(y / block) * columns + x / block] = 1;
      }
    }
    return BlockCounts(columns, rows, flags);
  }

  bool empty() const { return m_sums.empty(); }
  std::uint32_t count(int firstColumn, int firstRow, int endColumn, int endRow) const;

 private:
  BlockCounts(int columns, int rows, const std::vector<std::uint8_t>& flags);
  std::uint32_t sum(int column, int row) const {
    return m_sums[static_cast<std::size_t>(row) * (m_columns + 1) + column];
  }

  int m_columns = 0;
  // For each corner between blocks, how many blocks above and to the left of it are marked.
  std::vector<std::uint32_t> m_sums;
};

}  // namespace dusk
