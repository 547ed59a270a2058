/*
 * Counts battle events towards the running task and reports the result to the server. Event
 * methods check that the task wants the event, then store the new progress through updateGetTask,
 * which also refreshes the HUD. sendHttp sends this battle's progress, and commit moves it from
 * `get` to `current` once the server has replied. Nearly everything rests on m_task, which is
 * empty when no task runs.
 */
#include "battle/task/TaskMgr.h"

#include "battle/flow/FlowHud.h"
#include "battle/world/GameTools.h"
#include "core/request/socketInit.h"
#include "core/state/Tables.h"
#include "engine/base/Context.h"
#include "rules/protocol/commands/Battle.h"

namespace dusk {
namespace {

using enum TaskCondition;

constexpr std::pair<TaskCondition, GUN_TYPE> kWantedGuns[] = {
    {Pistols, GUN_TYPE::GUN},      {Rifles, GUN_TYPE::RIFLE},     {SniperRifles, GUN_TYPE::SNIPER},
    {Launchers, GUN_TYPE::ROCKET}, {Shotguns, GUN_TYPE::SHOTGUN},
};

bool isTimed(TaskCondition condition) { return condition == HoldBase || condition == Survive; }

// Timed and coin tasks accept any call, even without an item. The rest need a skill stone or a
// weapon of the wanted type; conditions such as Kills match no pair and give false.
bool counts(TaskCondition condition, std::optional<ItemId> item) {
  if (isTimed(condition) || condition == CatchCoins) return true;
  if (condition == SkillStones) return item == item::kSkillStone;
  const EquipRow* row = item ? tables().Equip.find(*item) : nullptr;
  if (!row || row->Type != GoodsType::WEAPON) return false;
  return std::ranges::count(kWantedGuns, std::pair(condition, static_cast<GUN_TYPE>(row->SubType))) > 0;
}

}  // namespace

TaskMgr& TaskMgr::getInstance() { return gameContext().get<TaskMgr>(); }

void TaskMgr::addTask(int id, int current) {
  const TaskDefRow* row = tables().Task.find(id);
  if (!row) return dropTask();
  m_task = RunningTask{.Id = id,
                       .Type = row->Type,
                       .CopyId = row->CopyId,
                       .step = static_cast<TaskCondition>(row->Condition),
                       .finish = row->ConditionNum,
                       .hard = row->Hard,
                       .current = current};
}

// The pointer leads into m_task, so do not keep it across addTask or dropTask.
const RunningTask* TaskMgr::getStageTask() const {
  const StageRecord* stage = GameTools::getInstance().getGameData();
  return m_task && stage && stage->CopyId == m_task->CopyId ? &*m_task : nullptr;
}

void TaskMgr::resetGet() {
  if (m_task) m_task->get = {};
}

void TaskMgr::createTaskShow() {
  // The coins must be caught within one battle.
  if (follows(CatchCoins)) m_task->current = 0;
  if (m_task) updateGetTask(getTaskPer());
}

void TaskMgr::addMonsterDeadNum() {
  if (follows(Kills)) finishTaskSend();
}

void TaskMgr::updateHeadDieNum() {
  if (follows(HeadShots)) finishTaskSend();
}

void TaskMgr::updateTaskBar(std::optional<ItemId> item) {
  if (getStageTask() && counts(m_task->step, item)) finishTaskSend();
}

// The wave count must be exactly 1, so later waves do not finish the task again.
void TaskMgr::updateTaskBar2(int waves) {
  if (getStageTask() && follows(FirstWave) && waves == 1) finishAtOnce();
}

void TaskMgr::finishAllMonsterDead() {
  if (follows(KillAll)) finishAtOnce();
}

// Callers must have checked that a task runs. A timed task jumps straight to its goal, as its
// event means the time is up; others go up by one.
void TaskMgr::finishTaskSend() { updateGetTask(isTimed(m_task->step) ? m_task->finish : getTaskPer() + 1); }

void TaskMgr::finishAtOnce() {
  updateGetTask(1);
  sendHttp();
}

void TaskMgr::updateGetTask(int progress) {
  m_task->get = GameMgr::SecretVal(progress);
  if (FlowHud* hud = FlowHud::current()) hud->updateTaskInfo(*m_task);
}

void TaskMgr::sendHttp() {
  // Only one report is under way at a time: a second would send the same progress again before
  // commit has taken it off.
  if (m_reporting || !getStageTask() || getTaskPer() <= 0) return;
  m_reporting = true;
  const ReportTask report{m_task->Id, getTaskPer()};
  socketInit::create(report, *this,
                     {.view = [this, report](const EmptyReply&) { commit(report.Id, report.Current); },
                      .failed = [this](const ReplyEnvelope&) { m_reporting = false; }});
}

void TaskMgr::commit(int id, int progress) {
  m_reporting = false;
  // The task may have been dropped or replaced before the reply came; the progress then belongs to
  // no task held here.
  if (!m_task || m_task->Id != id) return;
  if (progress >= m_task->finish) return dropTask();
  m_task->current += progress;
  // Keeps what was gained while the report was under way: with 3 reported and 4 reached by now, 1
  // is left to send.
  m_task->get = GameMgr::SecretVal(std::max(getTaskPer() - progress, 0));
}

}  // namespace dusk
