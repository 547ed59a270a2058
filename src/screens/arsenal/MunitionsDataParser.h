#pragma once

#include <map>
#include <vector>

#include "rules/tables/WorkshopRows.h"

namespace dusk {

// The arsenal's tabs; the first three also number the lists of boxes.
enum class MUNITIONS_TYPE { EQUIP = 1, WEAPON = 2, ACTIVITY = 3, BLACKMARKET = 4 };
// The grades of a kind of box, which stand side by side.
enum class MUNITIONS_LEVEL { LOWER = 1, MIDDLE = 2, HIGHER = 3 };

// The boxes of the `Arsenal` table by tab. A row's grade is its place in its list.
class MunitionsDataParser {
 public:
  void parserMunitionData();
  const std::map<MUNITIONS_TYPE, std::vector<ArsenalRow>>& getMunitionData() const { return m_munitionsList; }
  // The row of a grade, or null when the table has none.
  const ArsenalRow* rowOf(MUNITIONS_TYPE kind, MUNITIONS_LEVEL grade) const;
  void destoryInstance();

 private:
  std::map<MUNITIONS_TYPE, std::vector<ArsenalRow>> m_munitionsList{
      {MUNITIONS_TYPE::EQUIP, {}}, {MUNITIONS_TYPE::WEAPON, {}}, {MUNITIONS_TYPE::ACTIVITY, {}}};
};

}  // namespace dusk
