#pragma once

#include <optional>
#include <vector>

#include "rules/formulas/OwnedHero.h"
#include "rules/tables/Kinds.h"

namespace dusk {

struct BackpackRow;

// The row of the `Backpack` table for a kind of goods. Throws TableError if there is none.
const BackpackRow& bagRow(GoodsType kind);

// The cells of one bag, counted from 1: first the open ones, each empty or holding a pack id, then the
// locked.
class BagGrid {
 public:
  // Reads the unworn goods of a kind from the player model. Those beyond the open cells get no cell.
  void read(GoodsType kind);
  // The strongest goods first, then the empty cells.
  void sortByPower();

  // A pack id, kEmptySlot or kLockedSlot.
  PackId at(int position) const;
  const std::vector<PackId>& openCells() const { return m_cells; }
  int openCount() const { return static_cast<int>(m_cells.size()); }
  int usedCount() const;
  bool isFull() const { return usedCount() == openCount(); }

  std::optional<int> positionOf(PackId content) const;
  // Changes the first cell that holds `content`, and answers its position.
  std::optional<int> replace(PackId content, PackId replacement);
  void openMore(int count) { m_cells.resize(m_cells.size() + static_cast<std::size_t>(count), kEmptySlot); }

 private:
  std::vector<PackId> m_cells;
};

}  // namespace dusk
