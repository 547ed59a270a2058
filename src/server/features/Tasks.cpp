// The task board: which tasks are offered, the one in progress, claims, and the day's completions.

#include "rules/protocol/commands/Tasks.h"

#include <algorithm>

#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/DailyRecords.h"

namespace dusk::server {
namespace {

// Completions a day of each kind, before any are bought. The main line has no daily limit.
int dailyAllowance(TaskKind kind) {
  switch (kind) {
    case TaskKind::Everyday: return 5;
    case TaskKind::FindTreasure: return 3;
    case TaskKind::CatchBoss: return 3;
    case TaskKind::Copy: return 5;
    // Not a real limit: timesLeft answers this 1 unchanged, so the check in requireOffered always
    // passes for the main line.
    case TaskKind::MainLine: return 1;
  }
  return 0;
}

constexpr int kCatchBossStars = 3;

TaskKind kindOf(const TaskDefRow& row) { return static_cast<TaskKind>(row.Type); }
bool isMainLine(const TaskDefRow& row) { return kindOf(row) == TaskKind::MainLine; }
// At least 1, so a row with a condition of 0 is not done the moment it is accepted.
int goalOf(const TaskDefRow& row) { return std::max(row.ConditionNum, 1); }

// The view of one player's board for one command.
class Board {
 public:
  // m_board refers to the stored record, so changes need no saving step here. The day is read
  // once, so all counts of one command fall on the same day.
  explicit Board(Call& call)
      : m_call(call), m_board(call.record<TaskBoard>()), m_today(call.calendar().day()) {}

  const TaskDefRow& row(int id) const { return required(m_call.tables.Task.find(id)); }

  // The one task in progress or waiting to be claimed.
  TaskProgress* running() const {
    // The list holds no task or one. The pointer is good only until the list is cleared or
    // replaced, so take what you need from it before that.
    auto& tasks = m_call.player().character().Tasks;
    return tasks.empty() ? nullptr : &tasks.front();
  }
  bool isDone(const TaskProgress& task) const { return task.Current >= goalOf(row(task.Id)); }

  int timesLeft(TaskKind kind) const {
    if (kind == TaskKind::MainLine) return dailyAllowance(kind);
    const auto count = [&](const std::map<TaskKind, PeriodCount>& counts) {
      const auto found = counts.find(kind);
      return found == counts.end() ? 0 : found->second.in(m_today);
    };
    // Everyday tasks with 1 bought and 4 completed leave 5 + 1 - 4 = 2. The result never falls
    // below 0.
    return std::max(0, dailyAllowance(kind) + count(m_board.Bought) - count(m_board.Completed));
  }
  TaskTimesRecord times() const {
    TaskTimesRecord times;
    for (int kind = 1; kind <= kTaskKinds; ++kind) times.of(TaskKind{kind}) = timesLeft(TaskKind{kind});
    return times;
  }

  // Whether the board offers the row now, apart from the one-task rule.
  void requireOffered(const TaskDefRow& task) const {
    const int level = m_call.player().user().Lv;
    require(m_call.player().hasOpened(OPEN_LEVEL_TAG::TASK), ErrorCode::TaskNotOffered);
    // Catch-the-boss and main-line tasks stay open above their level; the other kinds must match
    // it exactly. At level 12, a level 10 boss is offered but a level 10 everyday task is not.
    const bool levelFits =
        kindOf(task) == TaskKind::CatchBoss || isMainLine(task) ? task.Lv <= level : task.Lv == level;
    require(levelFits && !isClaimed(task), ErrorCode::TaskNotOffered);
    require(timesLeft(kindOf(task)) > 0, ErrorCode::NoTaskTimesLeft);
    // Rows of one family differ in stars, and only the row with the family's current stars may be
    // taken.
    if (kindOf(task) == TaskKind::CatchBoss) require(task.Hard == starsOf(task), ErrorCode::TaskNotOffered);
    // Comparing addresses works because both refer to rows of the same table.
    if (isMainLine(task)) require(&task == nextMainLine(level), ErrorCode::TaskNotOffered);
  }

  void accept(const TaskDefRow& task) {
    requireOffered(task);
    require(running() == nullptr, ErrorCode::TaskInProgress);
    m_call.player().character().Tasks = {{task.Id, 0}};
  }

  // Gives the task up; a lowered catch-the-boss family goes back to its stars.
  void abandon() {
    // There must be a task in progress; the callers check that. The row belongs to the table, so
    // it outlives the clearing below.
    const TaskDefRow& task = row(running()->Id);
    m_board.Lowered.erase(task.TaskId);
    m_call.player().character().Tasks.clear();
  }

  // The caller must make sure that a task is running and done, as neither is checked here.
  TaskReward claim() {
    const TaskDefRow& task = row(running()->Id);
    Player player = m_call.player();
    TaskReward reward;
    // Granted first, so the balances and heroes copied below already include the award.
    reward.Item = player.grantAward(task.Award);
    static_cast<Balances&>(reward) = player.balances();
    reward.Heros = player.heroTable();

    // The task must leave the list and be recorded as claimed before list() and times() run, or
    // the reply would still show it as running.
    player.character().Tasks.clear();
    m_board.Lowered.erase(task.TaskId);
    if (isMainLine(task)) {
      // Main-line claims are kept for good, while the other kinds are filed under the day.
      m_board.MainLineClaimed.push_back(task.Id);
    } else {
      m_board.Claimed[kindOf(task)].add(m_today, task.Id);
      ++m_board.Completed[kindOf(task)].at(m_today);
    }
    countFor(kindOf(task));
    reward.List = list();
    reward.TaskTimes = times();
    return reward;
  }

  void lower(const TaskDefRow& target) {
    require(kindOf(target) == TaskKind::CatchBoss && !isClaimed(target), ErrorCode::TaskNotOffered);
    const TaskProgress* task = running();
    // The stars of a family cannot change while one of its tasks is running.
    require(!task || row(task->Id).TaskId != target.TaskId, ErrorCode::TaskStarsFixed);
    // Only one star at a time: from the usual 3 the target must be the row with 2, and after that
    // the one with 1.
    require(target.Hard == starsOf(target) - 1, ErrorCode::TaskNotOffered);
    m_call.player().spend(item::kGold, kTaskGoldPrice);
    m_board.Lowered[target.TaskId] = target.Id;
  }

  void buy(TaskKind kind) {
    // The kind comes from the request and would become a map key, so values outside 1 to
    // kTaskKinds are refused.
    require(kind != TaskKind::MainLine && static_cast<int>(kind) >= 1 &&
            static_cast<int>(kind) <= kTaskKinds);
    m_call.player().spend(item::kGold, kTaskGoldPrice);
    ++m_board.Bought[kind].at(m_today);
    // A claimed treasure hunt stays claimed; the other kinds offer theirs again.
    if (kind != TaskKind::FindTreasure) m_board.Claimed.erase(kind);
  }

  std::vector<TaskRecord> list() const {
    std::vector<TaskRecord> records;
    const auto add = [&](int id, TaskStage state, int current = 0) {
      const TaskDefRow& task = row(id);
      records.push_back({task.Id, task.TaskId, kindOf(task), state, current});
    };
    // Progress is capped at the goal: 13 of 10 is listed as 10, in the stage Done.
    if (const TaskProgress* task = running())
      add(task->Id, isDone(*task) ? TaskStage::Done : TaskStage::Doing,
          std::min(task->Current, goalOf(row(task->Id))));
    for (const auto& [family, id] : m_board.Lowered) {
      // A lowered family in progress is already listed above and must not appear twice.
      if (!running() || row(running()->Id).TaskId != family) add(id, TaskStage::SpecialCatchBoss);
    }
    for (const auto& [kind, claimed] : m_board.Claimed) {
      for (const int id : claimed.in(m_today)) add(id, TaskStage::GetAward);
    }
    for (const int id : m_board.MainLineClaimed) add(id, TaskStage::GetAward);
    return records;
  }

 private:
  bool isClaimed(const TaskDefRow& task) const {
    if (isMainLine(task)) return std::ranges::count(m_board.MainLineClaimed, task.Id) > 0;
    const auto claimed = m_board.Claimed.find(kindOf(task));
    if (claimed == m_board.Claimed.end()) return false;
    // Claims count for the whole family: once one of its rows is claimed today, its other rows are
    // closed too.
    return std::ranges::any_of(claimed->second.in(m_today),
                               [&](int id) { return row(id).TaskId == task.TaskId; });
  }

  // The stars at which a catch-the-boss family is offered.
  int starsOf(const TaskDefRow& task) const {
    // Lowered maps a family to the row it was lowered to, and the stars are read from that row.
    const auto lowered = m_board.Lowered.find(task.TaskId);
    return lowered == m_board.Lowered.end() ? kCatchBossStars : row(lowered->second).Hard;
  }

  // The first main-line task not yet claimed, if the player's level has come to it.
  const TaskDefRow* nextMainLine(int level) const {
    // Rows are searched in table order, so that order sets the course of the main line. A null
    // result matches no task and offers none.
    return m_call.tables.Task.findIf(
        [&](const TaskDefRow& task) { return isMainLine(task) && task.Lv <= level && !isClaimed(task); });
  }

  // Copy and main-line tasks add nothing to activeness.
  void countFor(TaskKind kind) {
    if (kind == TaskKind::Everyday) countActivity(m_call, Activity::EverydayTask);
    if (kind == TaskKind::FindTreasure) countActivity(m_call, Activity::FindTreasureTask);
    if (kind == TaskKind::CatchBoss) countActivity(m_call, Activity::CatchBossTask);
  }

  Call& m_call;
  TaskBoard& m_board;
  int m_today;
};

GetTasks::Reply getTasks(Call& call, const GetTasks&) {
  const Board board(call);
  return {board.list(), board.times()};
}

EmptyReply acceptTask(Call& call, const AcceptTask& request) {
  Board board(call);
  board.accept(board.row(request.Id));
  return {};
}

TaskReward claimTask(Call& call, const ClaimTask& request) {
  Board board(call);
  const TaskProgress* task = board.running();
  require(task && task->Id == request.Id, ErrorCode::TaskNotAccepted);
  require(board.isDone(*task), ErrorCode::TaskNotDone);
  return board.claim();
}

EmptyReply abandonTask(Call& call, const AbandonTask& request) {
  Board board(call);
  const TaskProgress* task = board.running();
  require(task && task->Id == request.Id, ErrorCode::TaskNotAccepted);
  // A finished task has to be claimed, so its reward cannot be dropped by mistake.
  require(!board.isDone(*task), ErrorCode::TaskAlreadyDone);
  board.abandon();
  return {};
}

BuyTaskTimes::Reply buyTaskTimes(Call& call, const BuyTaskTimes& request) {
  Board board(call);
  board.buy(request.Mold);
  BuyTaskTimes::Reply reply;
  static_cast<Balances&>(reply) = call.player().balances();
  reply.TaskTimes = board.times();
  return reply;
}

LowerTaskStars::Reply lowerTaskStars(Call& call, const LowerTaskStars& request) {
  Board board(call);
  board.lower(board.row(request.Id));
  return {call.player().user().Gold};
}

// The waiting reward is claimed first, else the task in progress is given up.
TaskReward switchTask(Call& call, const SwitchTask& request) {
  Board board(call);
  // Looked up first, so an unknown id is refused before the current task is claimed or given up.
  const TaskDefRow& next = board.row(request.Id);
  TaskReward reply;
  if (const TaskProgress* task = board.running(); task && board.isDone(*task)) {
    reply = board.claim();
  } else if (task) {
    board.abandon();
  }
  // accept() needs an empty slot, hence the claim or abandonment first. It also judges the new
  // task by the state after the claim, including any times just used up.
  board.accept(next);
  // List is set only if claim() ran. What it holds was built before the new task was accepted, so
  // it is built again.
  if (reply.List) {
    reply.List = board.list();
    reply.TaskTimes = board.times();
  }
  return reply;
}

}  // namespace

bool taskAwaitsClaim(Call& call) {
  const Board board(call);
  const TaskProgress* task = board.running();
  return task && board.isDone(*task);
}

void addTasksFeature(Handlers& handlers) {
  handlers.add(getTasks);
  handlers.add(acceptTask);
  handlers.add(claimTask);
  handlers.add(abandonTask);
  handlers.add(buyTaskTimes);
  handlers.add(lowerTaskStars);
  handlers.add(switchTask);
}

}  // namespace dusk::server
