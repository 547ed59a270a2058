#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rules/protocol/Command.h"
#include "rules/protocol/HeroRow.h"
#include "rules/protocol/PackRow.h"

namespace dusk {

// What the training camp asks and pays, fixed alike in the screen and on the server.
namespace camp {
inline constexpr int kInstructorLevel = 50;  // from here a player trains others, and a trainee graduates
inline constexpr int kTrainingGold = 5;      // opening or doubling a training
inline constexpr int kRowsPerFetch = 30;
inline constexpr int kTrainingsPerSet = 5;
inline constexpr int kMostApplicants = 20;                  // waiting at one instructor
inline constexpr std::int64_t kWaitAfterBreak = 24 * 3600;  // before a trainee may apply again
// `UserState`: the player's standing as a trainee.
inline constexpr int kMayApply = 0;
inline constexpr int kBrokeRecently = 1;
inline constexpr int kHasInstructor = 2;
// `taskType` of the training list.
inline constexpr int kInstructorList = 0;
inline constexpr int kTraineeList = 1;
}  // namespace camp

// A training's `State`.
enum class TrainingState { Offered = 0, InProgress = 1, RewardWaits = 2, RewardTaken = 3 };

// An instructor of the ranking.
struct InstructorRow {
  std::optional<int> Rank;
  int Uid = 0;
  std::string Name;
  int Level = 0;
  int MilPower = 0;
  int TrainNum = 0;  // trainings his trainees have finished, ever
  int StudentNum = 0;
  WIRE_FIELDS(Rank, Uid, Name, Level, MilPower, TrainNum, StudentNum)
};

// A trainee of the instructor, or one who asks to become one (an `ApplicantRow`, without `State`).
struct TraineeRow {
  std::optional<int> Rank;
  int Uid = 0;
  std::string Name;
  int Level = 0;
  int MilPower = 0;
  std::optional<int> State;  // 0 in training, 1 graduated
  WIRE_FIELDS(Rank, Uid, Name, Level, MilPower, State)
};
using ApplicantRow = TraineeRow;

// A training as the server lists it.
struct CampTaskRecord {
  int Id = 0;      // a row of `Train`
  int TaskId = 0;  // 1 to 5 within its set
  TrainingState State = TrainingState::Offered;
  int SkillNum = 0;
  std::optional<bool> IfOpen;
  std::optional<bool> IfDouble;
  std::optional<bool> IfWarn;
  WIRE_FIELDS(Id, TaskId, State, SkillNum, IfOpen, IfDouble, IfWarn)
};

struct GetInstructors {
  static constexpr int kCommand = 102;
  int Start = 1;  // places, from 1, both included
  int End = camp::kRowsPerFetch;
  WIRE_FIELDS(Start, End)

  struct Reply {
    std::vector<InstructorRow> List;
    std::optional<int> UserState;
    WIRE_FIELDS(List, UserState)
  };
};

struct ApplyToInstructor {
  static constexpr int kCommand = 103;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = EmptyReply;
};

struct GetMyInstructor {
  static constexpr int kCommand = 104;
  WIRE_FIELDS()

  struct Reply {
    int Uid = 0;
    std::string Name;
    int Level = 0;
    int MilPower = 0;
    WIRE_FIELDS(Uid, Name, Level, MilPower)
  };
};

struct TraineeList {
  std::vector<TraineeRow> List;
  WIRE_FIELDS(List)
};

struct GetTrainees {
  static constexpr int kCommand = 105;
  WIRE_FIELDS()
  using Reply = TraineeList;
};

struct GetTrainings {
  static constexpr int kCommand = 106;
  int taskType = camp::kTraineeList;
  WIRE_FIELDS(taskType)

  struct Reply {
    std::vector<CampTaskRecord> List;
    WIRE_FIELDS(List)
  };
};

// A reply that may hand over a training's reward, with the heroes that its experience raised.
struct TrainingReward : RewardReply {
  std::optional<std::vector<CampTaskRecord>> List;
  std::optional<HeroTable> Heros;
  WIRE_EXTENDS(RewardReply, List, Heros)
};

// Takes a training up. One in progress is given up for it, and a reward that waits is claimed first.
struct AcceptTraining {
  static constexpr int kCommand = 107;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = TrainingReward;
};

struct AbandonTraining {
  static constexpr int kCommand = 108;
  int Id = 0;
  WIRE_FIELDS(Id)

  struct Reply {
    CampTaskRecord NewTask;
    WIRE_FIELDS(NewTask)
  };
};

struct ClaimTraining {
  static constexpr int kCommand = 109;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = TrainingReward;
};

// Asks the instructor to open a training.
struct RemindInstructor {
  static constexpr int kCommand = 110;
  int Id = 0;
  WIRE_FIELDS(Id)
  using Reply = EmptyReply;
};

struct GoldLeft {
  int Gold = 0;
  WIRE_FIELDS(Gold)
};

// The instructor doubles the reward of a training, for each of his trainees.
struct DoubleTraining {
  static constexpr int kCommand = 111;
  int TaskId = 0;
  WIRE_FIELDS(TaskId)
  using Reply = GoldLeft;
};

// The instructor opens a training, for each of his trainees.
struct OpenTraining {
  static constexpr int kCommand = 112;
  int TaskId = 0;
  WIRE_FIELDS(TaskId)
  using Reply = GoldLeft;
};

struct GetTraineeRequests {
  static constexpr int kCommand = 113;
  WIRE_FIELDS()

  struct Reply {
    std::vector<ApplicantRow> List;
    WIRE_FIELDS(List)
  };
};

struct AcceptTrainee {
  static constexpr int kCommand = 114;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = EmptyReply;
};

struct RefuseTrainee {
  static constexpr int kCommand = 115;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = EmptyReply;
};

struct DismissTrainee {
  static constexpr int kCommand = 116;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = EmptyReply;
};

// The trainee breaks with his instructor.
struct LeaveInstructor {
  static constexpr int kCommand = 117;
  int Uid = 0;
  WIRE_FIELDS(Uid)
  using Reply = EmptyReply;
};

}  // namespace dusk
