/*
 * Stores just the open cells of a bag, so position p is m_cells[p - 1], and at() answers
 * kLockedSlot for whatever lies outside them. Edits look a cell up by its content and write it in
 * place, which keeps the other positions as they are.
 */
#include "screens/backpack/model/BagGrid.h"

#include <algorithm>

#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "player/DataHelper.h"
#include "player/PlayMgr.h"
#include "ui/cells/GoodsOrder.h"

namespace dusk {

const BackpackRow& bagRow(GoodsType kind) {
  const BackpackRow* row = tables().Backpack.findIf([=](const BackpackRow& bag) { return bag.Type == kind; });
  if (!row) throwMissingRow(BackpackRow::kTable, static_cast<int>(kind));
  return *row;
}

void BagGrid::read(GoodsType kind) {
  m_cells.clear();
  for (const GoodsRecord* goods : DataHelper::getHasNoUseListByGoodsType(kind)) m_cells.push_back(goods->Id);
  // A count that is not known opens no cells, and the table's Max caps the rest.
  const int open = std::clamp(Data::getInstance().getBoxNum(kind).value_or(0), 0, bagRow(kind).Max);
  // With 25 open cells, 10 goods are followed by 15 empty cells, while of 30 goods the last five
  // are cut.
  m_cells.resize(static_cast<std::size_t>(open), kEmptySlot);
  if (kind != GoodsType::PROP) sortByPower();
}

void BagGrid::sortByPower() { GoodsOrder::sortStrongestFirst(m_cells); }

PackId BagGrid::at(int position) const {
  return position >= 1 && position <= openCount() ? m_cells[position - 1] : kLockedSlot;
}

int BagGrid::usedCount() const { return static_cast<int>(std::ranges::count_if(m_cells, holdsGoods)); }

std::optional<int> BagGrid::positionOf(PackId content) const {
  const auto cell = std::ranges::find(m_cells, content);
  if (cell == m_cells.end()) return std::nullopt;
  return static_cast<int>(cell - m_cells.begin()) + 1;
}

// Given kEmptySlot as `content`, this fills the first free cell. If nothing matches, the bag stays
// as it is and the answer is nullopt.
std::optional<int> BagGrid::replace(PackId content, PackId replacement) {
  const std::optional<int> position = positionOf(content);
  if (position) m_cells[*position - 1] = replacement;
  return position;
}

}  // namespace dusk
