/*
 * Sorts the `Arsenal` table into one list per kind of box, where the place in a list is the grade.
 */
#include "screens/arsenal/MunitionsDataParser.h"

#include "core/state/Tables.h"
#include "rules/tables/JsonMgr.h"

namespace dusk {

void MunitionsDataParser::parserMunitionData() {
  for (const ArsenalRow& row : tables().Arsenal) {
    // Rows of a type without a list are skipped.
    const auto list = m_munitionsList.find(static_cast<MUNITIONS_TYPE>(row.Type));
    if (list != m_munitionsList.end()) list->second.push_back(row);
  }
}

const ArsenalRow* MunitionsDataParser::rowOf(MUNITIONS_TYPE kind, MUNITIONS_LEVEL grade) const {
  const auto list = m_munitionsList.find(kind);
  // Grades start at 1, so `HIGHER` reads place 2 and needs three rows.
  const auto place = static_cast<std::size_t>(grade) - 1;
  return list != m_munitionsList.end() && place < list->second.size() ? &list->second[place] : nullptr;
}

void MunitionsDataParser::destoryInstance() {
  // The keys stay, so the lists can be filled again.
  for (auto& [kind, rows] : m_munitionsList) rows.clear();
}

}  // namespace dusk
