#pragma once

namespace dusk {

class JsonMgr;
struct TrainRow;

// How many trainees an instructor of that level may have: the `Num` of the first `Apprentice` row whose
// levels hold it, 0 when none does.
int traineeCapacity(const JsonMgr& tables, int level);

// The training of a set's level and number, or null.
const TrainRow* trainingRow(const JsonMgr& tables, int level, int taskId);

}  // namespace dusk
