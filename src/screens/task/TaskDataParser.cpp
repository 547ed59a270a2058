/*
 * Files the server's task records by kind and state, and works out which table rows the board can
 * offer for the player's level. A full list replaces all records at once, while accepting,
 * abandoning and lowering stars change single entries between lists. Kinds count from 1 and are
 * stored from index 0, and records are keyed by row id. Rows of one family share a TaskId and
 * differ in stars or level, so lookups across stars go by family and not by id.
 */
#include "screens/task/TaskDataParser.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "core/state/Tables.h"
#include "engine/base/Context.h"
#include "player/PlayMgr.h"

namespace dusk {

TaskDataParser& TaskDataParser::getInstance() { return gameContext().get<TaskDataParser>(); }

void TaskDataParser::setTaskList(const std::vector<TaskRecord>& list) {
  // Emptied first, so a task missing from the new list does not linger.
  for (KindLists& kind : m_lists) kind = {};
  for (const TaskRecord& task : list) {
    const int kind = static_cast<int>(task.Mold);
    // Must precede the array access: kinds 1 to kTaskKinds map to indexes from 0, and a record
    // outside that range is skipped.
    if (kind < 1 || kind > kTaskKinds) continue;
    KindLists& lists = m_lists.at(kind - 1);
    switch (task.State) {
      case TaskStage::Doing: lists.doing[task.Id] = task; break;
      case TaskStage::Done: lists.done[task.Id] = task; break;
      case TaskStage::GetAward: lists.getAward[task.Id] = task; break;
      case TaskStage::SpecialCatchBoss:
        if (task.Mold == TaskKind::CatchBoss) lists.special[task.Id] = task;
        break;
    }
  }
}

void TaskDataParser::parserAllStarLevelTaskList() {
  const int level = PlayMgr::getInstance().getPlayerLv();
  const auto& index = tables().TaskTable;
  for (int kind = 1; kind <= kTaskKinds; ++kind) {
    // These two kinds offer rows from level 1 up to the player's, the others just the player's own
    // level. At level 12 that is levels 1 to 12 against 12 alone.
    const bool upToLevel =
        kind == static_cast<int>(TaskKind::CatchBoss) || kind == static_cast<int>(TaskKind::MainLine);
    for (int star = 1; star <= kStars; ++star) {
      std::vector<int>& ids = m_stars.at(kind - 1).at(star - 1);
      ids.clear();
      for (int lv = upToLevel ? 1 : level; lv <= level; ++lv) {
        const auto rows = index.find({kind, star, lv});
        if (rows == index.end()) continue;
        for (const auto& [family, row] : rows->second) ids.push_back(row->Id);
      }
    }
  }
}

void TaskDataParser::parserTaskTimes(const TaskTimesRecord& times, std::optional<TaskKind> kind) {
  // The counts are replaced for every kind; the optional kind decides solely whose claimed tasks
  // are forgotten.
  m_taskTimesList = times;
  if (kind == TaskKind::Everyday || kind == TaskKind::CatchBoss || kind == TaskKind::Copy)
    lists(*kind).getAward.clear();
}

std::optional<TaskDefRow> TaskDataParser::getTaskInfoById(int id) {
  const TaskDefRow* row = tables().Task.find(id);
  return row ? std::optional(*row) : std::nullopt;
}

std::optional<TaskDefRow> TaskDataParser::gettaskInfoByLevelAndId(int id, int stars) {
  const TaskDefRow* given = tables().Task.find(id);
  if (!given) return std::nullopt;
  const TaskDefRow* row = tables().Task.findIf([&](const TaskDefRow& each) {
    return each.Type == given->Type && each.TaskId == given->TaskId && each.Hard == stars;
  });
  return row ? std::optional(*row) : std::nullopt;
}

void TaskDataParser::removeSameTaskIdById(std::vector<int>& ids, int id) {
  const TaskDefRow* given = tables().Task.find(id);
  if (!given) return;
  const auto last = std::ranges::find_if(ids.rbegin(), ids.rend(), [&](int each) {
    const TaskDefRow* row = tables().Task.find(each);
    return row && row->TaskId == given->TaskId;
  });
  // A reverse iterator's base lies one element further on, so stepping once more makes it point at
  // the match. For {4, 7, 9} with 7 found, next(last) stands on 4 and its base is 7.
  if (last != ids.rend()) ids.erase(std::next(last).base());
}

void TaskDataParser::acceptTask(TaskKind kind, int id) {
  const TaskDefRow* row = tables().Task.find(id);
  if (!row) return;
  lists(kind).doing[id] = {id, row->TaskId, static_cast<TaskKind>(row->Type), TaskStage::Doing, 0};
}

void TaskDataParser::abandonTask(TaskKind kind, int id) {
  // An id that is not filed is merely logged, so abandoning twice changes nothing.
  if (lists(kind).doing.erase(id) == 0) spdlog::debug("this task has abandoned");
  if (kind == TaskKind::CatchBoss) lists(kind).special.erase(id);
}

void TaskDataParser::reduceHardOfCatchBoos(int id) {
  const TaskDefRow* row = tables().Task.find(id);
  if (!row || row->Type != static_cast<int>(TaskKind::CatchBoss)) {
    spdlog::debug("not catch boss task");
    return;
  }
  auto& special = lists(TaskKind::CatchBoss).special;
  // Keeps one lowered row per family: going from 3 stars to 2 and then to 1 leaves just the last.
  std::erase_if(special, [&](const auto& entry) { return entry.second.TaskId == row->TaskId; });
  special[id] = {id, row->TaskId, TaskKind::CatchBoss, TaskStage::SpecialCatchBoss, 0};
}

TaskKind TaskDataParser::getDoingAndDoneTaskType() const {
  // The order of this list sets the priority when several kinds have tasks in progress or done.
  for (const TaskKind kind :
       {TaskKind::FindTreasure, TaskKind::CatchBoss, TaskKind::MainLine, TaskKind::Copy}) {
    const KindLists& each = getTaskByType(kind);
    if (!each.doing.empty() || !each.done.empty()) return kind;
  }
  return TaskKind::FindTreasure;
}

// The pointer to member lets one search serve both states. The lowest kind with a record wins, and
// within it the lowest id, as the map is ordered.
TaskDataParser::Found TaskDataParser::firstIn(std::map<int, TaskRecord> KindLists::*list) const {
  for (int kind = 1; kind <= kTaskKinds; ++kind) {
    const auto& records = m_lists.at(kind - 1).*list;
    if (!records.empty()) return {true, records.begin()->first, TaskKind{kind}};
  }
  return {};
}

// Empties the contents, but the instance itself stays in the context and can be filled again.
void TaskDataParser::destoryInstance() {
  for (KindLists& kind : m_lists) kind = {};
  for (StarLists& stars : m_stars) stars = {};
  m_taskTimesList = {};
}

}  // namespace dusk
