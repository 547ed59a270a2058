#pragma once

#include <optional>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/HeroRow.h"
#include "rules/protocol/PackRow.h"

// The commands of the task board.
namespace dusk {

// The `Type` of a `Task` row, the `Mold` of a task.
enum class TaskKind { Everyday = 1, FindTreasure, CatchBoss, MainLine, Copy };
inline constexpr int kTaskKinds = 5;

// The price of one more completion of a kind, and of one star fewer on a catch-the-boss task.
inline constexpr int kTaskGoldPrice = 5;

enum class TaskStage {
  Doing = 0,
  Done = 1,              // the goal is reached, the reward waits
  GetAward = 2,          // claimed
  SpecialCatchBoss = 3,  // a catch-the-boss family lowered and not yet accepted
};

// One task of the board: a `Task` row and where it stands.
struct TaskRecord {
  int Id = 0;  // the `Task` row
  int TaskId = 0;
  TaskKind Mold = TaskKind::Everyday;
  TaskStage State = TaskStage::Doing;
  int Current = 0;
  WIRE_FIELDS(Id, TaskId, Mold, State, Current)
};

// How many tasks of each kind may still be completed today.
struct TaskTimesRecord {
  int Times1 = 0, Times2 = 0, Times3 = 0, Times4 = 0, Times5 = 0;
  WIRE_FIELDS(Times1, Times2, Times3, Times4, Times5)

  int of(TaskKind kind) const { return const_cast<TaskTimesRecord&>(*this).of(kind); }
  int& of(TaskKind kind) {
    switch (kind) {
      case TaskKind::Everyday: return Times1;
      case TaskKind::FindTreasure: return Times2;
      case TaskKind::CatchBoss: return Times3;
      case TaskKind::MainLine: return Times4;
      case TaskKind::Copy: return Times5;
    }
    return Times4;
  }
};

struct GetTasks {
  static constexpr int kCommand = 12;
  WIRE_FIELDS()

  struct Reply {
    std::vector<TaskRecord> List;
    TaskTimesRecord TaskTimes;
    WIRE_FIELDS(List, TaskTimes)
  };
};

struct AcceptTask {
  static constexpr int kCommand = 13;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = EmptyReply;
};

// A claimed task's reward, with the board and the day's counts as they stand afterwards.
struct TaskReward : RewardReply {
  std::optional<HeroTable> Heros;
  std::optional<std::vector<TaskRecord>> List;
  std::optional<TaskTimesRecord> TaskTimes;
  WIRE_EXTENDS(RewardReply, Heros, List, TaskTimes)
};

struct ClaimTask {
  static constexpr int kCommand = 15;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = TaskReward;
};

struct AbandonTask {
  static constexpr int kCommand = 16;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = EmptyReply;
};

struct BuyTaskTimes {
  static constexpr int kCommand = 17;
  TaskKind Mold = TaskKind::Everyday;
  WIRE_FIELDS(Mold)

  struct Reply : Balances {
    TaskTimesRecord TaskTimes;
    WIRE_EXTENDS(Balances, TaskTimes)
  };
};

struct LowerTaskStars {
  static constexpr int kCommand = 31;
  int Id = 0;  // the family's row one star lower
  WIRE_FIELDS(Id)

  struct Reply {
    int Gold = 0;
    WIRE_FIELDS(Gold)
  };
};

// Accepts a task while another is in progress or waits to be claimed: the waiting reward is claimed, else
// the task in progress is given up. Only a claim fills the reply.
struct SwitchTask {
  static constexpr int kCommand = 87;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = TaskReward;
};

}  // namespace dusk
