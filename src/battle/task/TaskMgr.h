#pragma once

#include <optional>

#include "battle/world/BattleServices.h"
#include "core/global/Secret.h"
#include "rules/Stages.h"

namespace dusk {

// The task that the player has taken on.
struct RunningTask {
  int Id = 0;
  int Type = 0;
  int CopyId = 0;
  TaskCondition step = TaskCondition::Kills;
  int finish = 0;  // the goal: a count, or seconds
  int hard = 1;
  int current = 0;  // the progress that the server knows of
  Secret get;       // and that of this battle

  int showNum() const { return GameMgr::unSecretVal(get); }
};

// Follows the one running task through a battle, and reports its progress.
class TaskMgr final : public BattleTasks {
 public:
  static TaskMgr& getInstance();

  // Replaces the running task; an id without a row leaves none.
  void addTask(int id, int current = 0);
  void dropTask() { m_task.reset(); }
  // Null when none runs.
  const RunningTask* getTask() const { return m_task ? &*m_task : nullptr; }
  // The same, but only if it is played on the stage of the running battle.
  const RunningTask* getStageTask() const;
  int getTaskPer() const { return m_task ? m_task->showNum() : 0; }

  // --- A battle begins: before its world is built, and when its HUD is there
  void resetGet();
  void createTaskShow();

  // --- What happens in it
  void addMonsterDeadNum() override;
  void updateHeadDieNum() override;
  void updateTaskBar(std::optional<ItemId> item) override;
  // So many waves have been beaten.
  void updateTaskBar2(int waves);
  void finishAllMonsterDead();

  // Reports this battle's progress, if it has any and is on the task's stage.
  void sendHttp();

 private:
  bool follows(TaskCondition condition) const { return m_task && m_task->step == condition; }
  void finishTaskSend();
  void updateGetTask(int progress);
  void finishAtOnce();
  void commit(int id, int progress);

  std::optional<RunningTask> m_task;
  bool m_reporting = false;
};

}  // namespace dusk
