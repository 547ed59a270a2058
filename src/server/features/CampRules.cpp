// The camp's ties and trainings: who instructs, who trains under whom, and each trainee's set of the day.

#include "server/features/CampRules.h"

#include <algorithm>

#include "rules/formulas/Camp.h"
#include "rules/protocol/commands/Camp.h"
#include "server/world/Town.h"

namespace dusk::server {
using namespace campRules;
namespace {

int levelOf(Call& call, int uid) { return call.player(uid).user().Lv; }
int today(Call& call) { return call.calendar().day(); }

// --- What instructors opened today, and the trainees' sets

CampOpenings& openingsOf(Call& call, int instructor) {
  CampOpenings& openings = call.records().get<CampOpenings>(instructor);
  if (today(call) > openings.Day) openings = {.Day = today(call)};
  return openings;
}

bool opensFree(const TrainRow& row) { return row.OpenGold < 0; }

bool isOpenedBy(Call& call, int instructor, const TrainRow& row) {
  return opensFree(row) || std::ranges::count(openingsOf(call, instructor).Opened, row.TaskId) > 0;
}

bool isDoubledBy(Call& call, int instructor, int taskId) {
  return std::ranges::count(openingsOf(call, instructor).Doubled, taskId) > 0;
}

int setLevelOf(Call& call, int trainee) {
  return std::clamp(levelOf(call, trainee), 1, camp::kInstructorLevel - 1);
}

// Changes the training of that number in the set of each trainee in training.
template <class Change>
void forEachTrainee(Call& call, int taskId, Change change) {
  std::vector<int> trainees;
  for (const Trainee& row : tiesOf(call, call.uid()).Trainees) {
    if (row.State == TraineeState::Training) trainees.push_back(row.Uid);
  }
  for (const int uid : trainees) {
    for (Training& training : setOf(call, uid).List) {
      if (training.TaskId == taskId && training.State != static_cast<int>(TrainingState::RewardTaken))
        change(training);
    }
  }
}

// Whether each of the instructor's trainees in training holds that training with the flag set already, as
// one opened or doubled on an earlier day stays: doing it again today would buy them nothing.
bool allTraineesHave(Call& call, int taskId, bool Training::*flag) {
  bool any = false, all = true;
  forEachTrainee(call, taskId, [&](Training& training) {
    any = true;
    all = all && training.*flag;
  });
  return any && all;
}

}  // namespace

namespace campRules {

bool isInstructor(Call& call, int uid) { return levelOf(call, uid) >= camp::kInstructorLevel; }
CampTies& tiesOf(Call& call, int uid) { return call.records().get<CampTies>(uid); }

int userStateOf(Call& call, int uid) {
  const CampTies& ties = tiesOf(call, uid);
  if (ties.Instructor != 0) return camp::kHasInstructor;
  if (ties.LeftInstructor != 0 && call.now < ties.LeftInstructor + camp::kWaitAfterBreak)
    return camp::kBrokeRecently;
  return camp::kMayApply;
}

int inTraining(const CampTies& ties) {
  return static_cast<int>(std::ranges::count(ties.Trainees, TraineeState::Training, &Trainee::State));
}

bool hasRoom(Call& call, int instructor) {
  return inTraining(tiesOf(call, instructor)) < traineeCapacity(call.tables, levelOf(call, instructor));
}

bool isBusy(const Training& training) {
  const auto state = static_cast<TrainingState>(training.State);
  return state == TrainingState::InProgress || state == TrainingState::RewardWaits;
}

CampTrainings& setOf(Call& call, int trainee) {
  CampTrainings& set = call.records().get<CampTrainings>(trainee);
  const bool renews = set.List.empty() || (today(call) > set.Day && std::ranges::none_of(set.List, isBusy));
  const int instructor = tiesOf(call, trainee).Instructor;
  if (!renews || instructor == 0) return set;
  set = {.Day = today(call)};
  for (int taskId = 1; taskId <= camp::kTrainingsPerSet; ++taskId) {
    const TrainRow* row = trainingRow(call.tables, setLevelOf(call, trainee), taskId);
    if (!row) continue;
    set.List.push_back({.Id = row->Id,
                        .TaskId = taskId,
                        .IfOpen = isOpenedBy(call, instructor, *row),
                        .IfDouble = isDoubledBy(call, instructor, taskId)});
  }
  return set;
}

const TrainRow& instructorRow(Call& call, int taskId) {
  return required(trainingRow(call.tables, 1, taskId), ErrorCode::NoSuchTraining);
}

bool isOpenForTrainees(Call& call, const TrainRow& row) {
  return isOpenedBy(call, call.uid(), row) || allTraineesHave(call, row.TaskId, &Training::IfOpen);
}

bool isDoubledForTrainees(Call& call, int taskId) {
  return isDoubledBy(call, call.uid(), taskId) || allTraineesHave(call, taskId, &Training::IfDouble);
}

// Trainings of the instructor's ranking come before levels; equals keep the order of arrival.
std::vector<int> instructorRanking(Call& call) {
  std::vector<int> instructors;
  for (const int uid : town::players(call)) {
    if (isInstructor(call, uid)) instructors.push_back(uid);
  }
  std::ranges::stable_sort(instructors, [&](int one, int other) {
    return std::pair(-tiesOf(call, one).TrainNum, -levelOf(call, one)) <
           std::pair(-tiesOf(call, other).TrainNum, -levelOf(call, other));
  });
  return instructors;
}

void openForTrainees(Call& call, int taskId) {
  openingsOf(call, call.uid()).Opened.push_back(taskId);
  forEachTrainee(call, taskId, [](Training& training) { training.IfOpen = true; });
}

void doubleForTrainees(Call& call, int taskId) {
  openingsOf(call, call.uid()).Doubled.push_back(taskId);
  forEachTrainee(call, taskId, [](Training& training) { training.IfDouble = true; });
}

// A trainee who has reached the instructors' level leaves his instructor's training, and stays listed with
// him as graduated.
void graduateIfGrown(Call& call, int trainee) {
  CampTies& ties = tiesOf(call, trainee);
  if (ties.Instructor == 0 || levelOf(call, trainee) < camp::kInstructorLevel) return;
  for (Trainee& row : tiesOf(call, ties.Instructor).Trainees) {
    if (row.Uid == trainee) row.State = TraineeState::Graduated;
  }
  ties.Instructor = 0;
  call.records().get<CampTrainings>(trainee) = {};
}

void graduateTrainees(Call& call, int instructor) {
  std::vector<int> trainees;
  for (const Trainee& row : tiesOf(call, instructor).Trainees) {
    if (row.State == TraineeState::Training) trainees.push_back(row.Uid);
  }
  for (const int uid : trainees) graduateIfGrown(call, uid);
}

}  // namespace campRules

}  // namespace dusk::server
