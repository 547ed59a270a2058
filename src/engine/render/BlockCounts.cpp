/*
 * Builds a table of running sums over the block flags once, so that the count of any range takes
 * four lookups, however large the range is.
 */
#include "engine/render/BlockCounts.h"

namespace dusk {

BlockCounts::BlockCounts(int columns, int rows, const std::vector<std::uint8_t>& flags)
    : m_columns(columns), m_sums(static_cast<std::size_t>(columns + 1) * (rows + 1), 0) {
  const auto at = [this](int column, int row) -> std::uint32_t& {
    return m_sums[static_cast<std::size_t>(row) * (m_columns + 1) + column];
  };
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      // The sums to the left and above both hold the blocks up and to the left, so those are taken
      // off once. Row 0 and column 0 stay zero.
      at(column + 1, row + 1) = flags[static_cast<std::size_t>(row) * columns + column] +
                                at(column, row + 1) + at(column + 1, row) - at(column, row);
    }
  }
}

std::uint32_t BlockCounts::count(int firstColumn, int firstRow, int endColumn, int endRow) const {
  return sum(endColumn, endRow) - sum(firstColumn, endRow) - sum(endColumn, firstRow) +
         sum(firstColumn, firstRow);
}

}  // namespace dusk
