/*
 * Looks up camp rules by scanning table rows for the first match.
 */
#include "rules/formulas/Camp.h"

#include "rules/tables/JsonMgr.h"

namespace dusk {

int traineeCapacity(const JsonMgr& tables, int level) {
  // Both ends of the range count, so a row from 10 to 19 holds level 10 and level 19.
  const ApprenticeRow* row = tables.Apprentice.findIf(
      [&](const ApprenticeRow& candidate) { return candidate.StartLv <= level && level <= candidate.EndLv; });
  return row ? row->Num : 0;
}

const TrainRow* trainingRow(const JsonMgr& tables, int level, int taskId) {
  return tables.Train.findIf([&](const TrainRow& row) { return row.Lv == level && row.TaskId == taskId; });
}

}  // namespace dusk
