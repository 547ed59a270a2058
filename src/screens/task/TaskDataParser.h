#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "rules/protocol/commands/Tasks.h"
#include "rules/tables/RewardRows.h"

namespace dusk {

// The task board's view of the tasks: the server's rows filed by kind and state, the day's counts, and the
// rows that the board may offer at each star for the player's level. Only the board reads it; it fills it on
// opening and empties it on leaving.
class TaskDataParser {
 public:
  static constexpr int kStars = 3;

  // The tasks of one kind, by row id.
  struct KindLists {
    std::map<int, TaskRecord> doing, done, getAward;
    std::map<int, TaskRecord> special;  // catch-the-boss families lowered and not yet accepted
  };
  using StarLists = std::array<std::vector<int>, kStars>;  // row ids for stars 1 to 3

  static TaskDataParser& getInstance();

  void setTaskList(const std::vector<TaskRecord>& list);
  void parserAllStarLevelTaskList();
  // With a kind whose claimed families come back, those are forgotten too.
  void parserTaskTimes(const TaskTimesRecord& times, std::optional<TaskKind> kind = {});
  int getTaskTimesByType(TaskKind kind) const { return m_taskTimesList.of(kind); }

  const KindLists& getTaskByType(TaskKind kind) const { return m_lists.at(index(kind)); }
  const StarLists& getAllStarLevelTaskListByType(TaskKind kind) const { return m_stars.at(index(kind)); }

  static std::optional<TaskDefRow> getTaskInfoById(int id);
  // The first row of the same kind and family at these stars, at any level.
  static std::optional<TaskDefRow> gettaskInfoByLevelAndId(int id, int stars);
  // Takes the last entry of the row's family out of the list.
  static void removeSameTaskIdById(std::vector<int>& ids, int id);

  void acceptTask(TaskKind kind, int id);
  void abandonTask(TaskKind kind, int id);
  void reduceHardOfCatchBoos(int id);

  // The tab that the board opens on.
  TaskKind getDoingAndDoneTaskType() const;
  struct Found {
    bool found = false;
    int id = 0;
    std::optional<TaskKind> kind;
  };
  Found checkIfTaskDoing() const { return firstIn(&KindLists::doing); }
  Found checkIfTaskCanGet() const { return firstIn(&KindLists::done); }

  void destoryInstance();

 private:
  static int index(TaskKind kind) { return static_cast<int>(kind) - 1; }
  KindLists& lists(TaskKind kind) { return m_lists.at(index(kind)); }
  Found firstIn(std::map<int, TaskRecord> KindLists::*list) const;

  std::array<KindLists, kTaskKinds> m_lists;
  std::array<StarLists, kTaskKinds> m_stars;
  TaskTimesRecord m_taskTimesList;
};

}  // namespace dusk
