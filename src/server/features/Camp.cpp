// The training camp: instructors and their trainees, and the trainings that both of them drive.

#include "rules/protocol/commands/Camp.h"

#include <algorithm>

#include "rules/Ids.h"
#include "rules/formulas/Camp.h"
#include "server/dispatch/Handlers.h"
#include "server/features/CampRules.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/Strength.h"
#include "server/model/Titles.h"
#include "server/storage/Store.h"
#include "server/world/Scheduler.h"
#include "server/world/Town.h"

namespace dusk::server {
using namespace campRules;
namespace {

// A seeded instructor answers within a few minutes of game time.
constexpr std::int64_t kSoonestAnswer = 20;
// Applications and reminders both roll their delay between these bounds, so the longest wait is
// three minutes.
constexpr std::int64_t kLatestAnswer = 180;

// A stored Training keeps its state as an int and the protocol as a TrainingState, hence the cast
// here and the opposite one wherever a state is set or compared.
CampTaskRecord recordOf(const Training& training) {
  return {.Id = training.Id,
          .TaskId = training.TaskId,
          .State = static_cast<TrainingState>(training.State),
          .SkillNum = training.SkillNum,
          .IfOpen = training.IfOpen,
          .IfDouble = training.IfDouble,
          .IfWarn = training.IfWarn};
}

std::vector<CampTaskRecord> recordsOf(const CampTrainings& set) {
  std::vector<CampTaskRecord> records;
  for (const Training& training : set.List) records.push_back(recordOf(training));
  return records;
}

// The caller as a trainee with an instructor, and his set.
CampTrainings& ownSet(Call& call) {
  // Graduation is settled before the tie is checked, as it may change whether the caller still
  // counts as a trainee.
  graduateIfGrown(call, call.uid());
  require(tiesOf(call, call.uid()).Instructor != 0, ErrorCode::NoInstructor);
  return setOf(call, call.uid());
}

// The reference points into the set's list, so changes made through it reach the stored training,
// and it holds only while the list isn't resized. An id outside the caller's own set is refused.
Training& trainingOf(CampTrainings& set, int id) {
  const auto found = std::ranges::find(set.List, id, &Training::Id);
  require(found != set.List.end(), ErrorCode::NoSuchTraining);
  return *found;
}

// Only the state and the kills go back. IfOpen, IfDouble and IfWarn stay, so a training that was
// paid for remains open or doubled after being given up.
void restart(Training& training) {
  training.State = static_cast<int>(TrainingState::Offered);
  training.SkillNum = 0;
}

// Hands a finished training's reward over, twice when doubled, and counts it for the instructor.
void claimInto(Call& call, Training& training, TrainingReward& reply) {
  // Both callers come through ownSet and pass a training whose reward waits; this function doesn't
  // check the state itself.
  Player player = call.player();
  const TrainRow& row = call.tables.Train.at(training.Id);
  std::vector<PackRow> goods = player.grantAward(row.AwardId);
  // Doubling grants the whole award a second time, and the rows of the second grant follow those
  // of the first.
  if (training.IfDouble) std::ranges::copy(player.grantAward(row.AwardId), std::back_inserter(goods));
  // This is what stops a second claim, since both callers look for RewardWaits.
  training.State = static_cast<int>(TrainingState::RewardTaken);
  // The instructor is credited when the reward is taken, not when the kills are done, so a reward
  // that is never claimed counts for nothing. His ties and his title record each keep a count, and
  // the two are raised together.
  if (const int instructor = tiesOf(call, call.uid()).Instructor) {
    ++tiesOf(call, instructor).TrainNum;
    ++call.records().get<TitleRecord>(instructor).Training;
  }
  // Assigns just the Balances part of the reply and leaves its other fields alone.
  static_cast<Balances&>(reply) = player.balances();
  reply.Item = std::move(goods);
  reply.Heros = player.heroTable();
}

// The caller as an instructor who has someone to train.
CampTies& trainingInstructor(Call& call) {
  // Doubling and opening call this for its checks before any gold is spent. Grown trainees are
  // graduated first, so that an instructor left with none in training is refused.
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  graduateTrainees(call, call.uid());
  CampTies& ties = tiesOf(call, call.uid());
  require(inTraining(ties) > 0, ErrorCode::NoTrainees);
  return ties;
}

// State is left at its default, because instructors and applicants pass through here too;
// getTrainees fills it in for its own rows.
TraineeRow personRow(Call& call, int uid) {
  const UserRecord& user = call.player(uid).user();
  return {.Uid = uid, .Name = user.Name, .Level = user.Lv, .MilPower = capaOf(call, uid)};
}

// --- Handlers

GetInstructors::Reply getInstructors(Call& call, const GetInstructors& request) {
  require(
      request.Start >= 1 && request.End >= request.Start && request.End - request.Start < camp::kRowsPerFetch,
      ErrorCode::BadParameters);
  const std::vector<int> ranking = instructorRanking(call);
  GetInstructors::Reply reply{.UserState = userStateOf(call, call.uid())};
  // Places count from 1 and the vector from 0. With three instructors ranked and places 3 to 4
  // asked for, the loop stops at place 3 and reads index 2; a start beyond the ranking gives an
  // empty list.
  for (int place = request.Start; place <= std::min<int>(request.End, std::ssize(ranking)); ++place) {
    const int uid = ranking[static_cast<std::size_t>(place - 1)];
    const TraineeRow person = personRow(call, uid);
    const CampTies& ties = tiesOf(call, uid);
    reply.List.push_back({.Rank = place,
                          .Uid = uid,
                          .Name = person.Name,
                          .Level = person.Level,
                          .MilPower = person.MilPower,
                          .TrainNum = ties.TrainNum,
                          .StudentNum = inTraining(ties)});
  }
  return reply;
}

EmptyReply applyToInstructor(Call& call, const ApplyToInstructor& request) {
  // Must come before the state is read, or a trainee who has just outgrown his instructor could be
  // judged by the old tie.
  graduateIfGrown(call, call.uid());
  require(!isInstructor(call, call.uid()), ErrorCode::NotTrainee);
  const int state = userStateOf(call, call.uid());
  require(state != camp::kHasInstructor, ErrorCode::HasInstructor);
  require(state != camp::kBrokeRecently, ErrorCode::BrokeWithInstructor);
  const int instructor = town::playerOfWorld(call, request.Uid);
  require(instructor != call.uid() && isInstructor(call, instructor), ErrorCode::NotInstructor);
  require(hasRoom(call, instructor), ErrorCode::InstructorFull);
  CampTies& ties = tiesOf(call, instructor);
  // One application per instructor at a time, though a player may wait on several instructors at
  // once. acceptTrainee strikes him from all the lists when one of them takes him.
  require(std::ranges::count(ties.Applicants, call.uid()) == 0, ErrorCode::AlreadyAskedInstructor);
  require(std::ssize(ties.Applicants) < camp::kMostApplicants, ErrorCode::TooManyApplicants);
  ties.Applicants.push_back(call.uid());
  // Asking only puts the player on the list; the tie itself is made in acceptTrainee. The nudge
  // gives a seeded instructor cause to answer after the rolled delay.
  town::nudge(call, instructor, call.roll(kSoonestAnswer, kLatestAnswer));
  return {};
}

GetMyInstructor::Reply getMyInstructor(Call& call, const GetMyInstructor&) {
  graduateIfGrown(call, call.uid());
  const int instructor = tiesOf(call, call.uid()).Instructor;
  require(instructor != 0, ErrorCode::NoInstructor);
  const TraineeRow person = personRow(call, instructor);
  return {instructor, person.Name, person.Level, person.MilPower};
}

GetTrainees::Reply getTrainees(Call& call, const GetTrainees&) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  // Graduates before the rows are built, so that each State shown is current. Graduated trainees
  // may still be on the list.
  graduateTrainees(call, call.uid());
  TraineeList reply;
  for (const Trainee& trainee : tiesOf(call, call.uid()).Trainees) {
    TraineeRow row = personRow(call, trainee.Uid);
    row.State = static_cast<int>(trainee.State);
    reply.List.push_back(row);
  }
  return reply;
}

GetTrainings::Reply getTrainings(Call& call, const GetTrainings& request) {
  // The trainee's view is his stored set with its progress. The instructor's view below is built
  // from the table instead, one row per task, and leaves State, SkillNum and IfWarn at their
  // defaults because those belong to a single trainee.
  if (request.taskType == camp::kTraineeList) return {recordsOf(ownSet(call))};
  require(request.taskType == camp::kInstructorList, ErrorCode::BadParameters);
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  GetTrainings::Reply reply;
  for (int taskId = 1; taskId <= camp::kTrainingsPerSet; ++taskId) {
    const TrainRow& row = instructorRow(call, taskId);
    reply.List.push_back({.Id = row.Id,
                          .TaskId = taskId,
                          .IfOpen = isOpenForTrainees(call, row),
                          .IfDouble = isDoubledForTrainees(call, taskId)});
  }
  return reply;
}

TrainingReward acceptTraining(Call& call, const AcceptTraining& request) {
  CampTrainings& set = ownSet(call);
  Training& chosen = trainingOf(set, request.Id);
  require(chosen.IfOpen, ErrorCode::TrainingClosed);
  // Since the chosen training must still be on offer, it can be neither the one under way nor one
  // whose reward waits, so the steps below never touch it.
  require(chosen.State == static_cast<int>(TrainingState::Offered), ErrorCode::TrainingStarted);
  // As the screen asks: one under way is given up first, and only otherwise is a waiting reward handed over.
  TrainingReward reply;
  // Looking for the first is enough, because each acceptance gives up the training before it. If A
  // is under way with 30 kills and B is accepted, A goes back on offer with 0 and B starts.
  const auto underWay =
      std::ranges::find(set.List, static_cast<int>(TrainingState::InProgress), &Training::State);
  if (underWay != set.List.end()) {
    restart(*underWay);
  } else {
    for (Training& other : set.List) {
      if (other.State == static_cast<int>(TrainingState::RewardWaits)) claimInto(call, other, reply);
    }
  }
  // Set only after the search above, which would otherwise find the chosen training and restart
  // it.
  chosen.State = static_cast<int>(TrainingState::InProgress);
  reply.List = recordsOf(set);
  return reply;
}

AbandonTraining::Reply abandonTraining(Call& call, const AbandonTraining& request) {
  Training& training = trainingOf(ownSet(call), request.Id);
  // A training whose reward waits can't be given up, so a finished one isn't lost by mistake here.
  require(training.State == static_cast<int>(TrainingState::InProgress), ErrorCode::TrainingNotAccepted);
  restart(training);
  return {recordOf(training)};
}

TrainingReward claimTraining(Call& call, const ClaimTraining& request) {
  CampTrainings& set = ownSet(call);
  Training& training = trainingOf(set, request.Id);
  require(training.State == static_cast<int>(TrainingState::RewardWaits), ErrorCode::TrainingNotDone);
  TrainingReward reply;
  claimInto(call, training, reply);
  reply.List = recordsOf(set);
  // Done last, because the reward may have brought the trainee far enough to graduate. By now the
  // instructor has been credited and the list copied, both of which rely on the tie and the set as
  // they were.
  graduateIfGrown(call, call.uid());
  return reply;
}

EmptyReply remindInstructor(Call& call, const RemindInstructor& request) {
  Training& training = trainingOf(ownSet(call), request.Id);
  // Only a closed training is worth a reminder, and IfWarn allows one for each. Giving a training
  // up doesn't clear it; a new set does.
  require(!training.IfOpen, ErrorCode::TrainingOpen);
  require(!training.IfWarn, ErrorCode::TrainingReminded);
  training.IfWarn = true;
  town::nudge(call, tiesOf(call, call.uid()).Instructor, call.roll(kSoonestAnswer, kLatestAnswer));
  return {};
}

DoubleTraining::Reply doubleTraining(Call& call, const DoubleTraining& request) {
  // Called for its checks alone; the ties it returns aren't needed.
  trainingInstructor(call);
  const TrainRow& row = instructorRow(call, request.TaskId);
  require(isOpenForTrainees(call, row), ErrorCode::TrainingClosed);
  // Doubling applies to the task for the trainees as a whole and can't be stacked, so the check
  // comes before the gold is taken.
  require(!isDoubledForTrainees(call, request.TaskId), ErrorCode::TrainingDoubled);
  call.player().spend(item::kGold, camp::kTrainingGold);
  // Counts the purchase once, without passing on how much gold it took.
  countActivity(call, Activity::GoldSpent);
  doubleForTrainees(call, request.TaskId);
  return {call.player().user().Gold};
}

OpenTraining::Reply openTraining(Call& call, const OpenTraining& request) {
  trainingInstructor(call);
  const TrainRow& row = instructorRow(call, request.TaskId);
  // The reverse of the condition in doubleTraining: a closed training has to be opened first and
  // can be doubled only then, which costs kTrainingGold twice.
  require(!isOpenForTrainees(call, row), ErrorCode::TrainingOpen);
  call.player().spend(item::kGold, camp::kTrainingGold);
  countActivity(call, Activity::GoldSpent);
  openForTrainees(call, request.TaskId);
  return {call.player().user().Gold};
}

GetTraineeRequests::Reply getTraineeRequests(Call& call, const GetTraineeRequests&) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  GetTraineeRequests::Reply reply;
  // Applications are appended as they come in, so the longest waiting stands first.
  for (const int uid : tiesOf(call, call.uid()).Applicants) reply.List.push_back(personRow(call, uid));
  return reply;
}

EmptyReply acceptTrainee(Call& call, const AcceptTrainee& request) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  // Graduation comes before the check for room, as it may free a place.
  graduateTrainees(call, call.uid());
  require(std::ranges::count(tiesOf(call, call.uid()).Applicants, request.Uid) > 0, ErrorCode::TraineeGone);
  require(hasRoom(call, call.uid()), ErrorCode::InstructorFull);
  // The applicant may have found another instructor or become one himself since he asked, so his
  // standing is checked again now.
  require(!isInstructor(call, request.Uid) && userStateOf(call, request.Uid) != camp::kHasInstructor,
          ErrorCode::TraineeGone);
  // A trainee taken on asks no one else.
  for (const int uid : town::players(call)) std::erase(tiesOf(call, uid).Applicants, request.Uid);
  town::pairTrainee(call, call.uid(), request.Uid);
  // Whatever trainings he had before are dropped, so that no progress or reward carries over to
  // the new instructor.
  call.records().get<CampTrainings>(request.Uid) = {};
  return {};
}

EmptyReply refuseTrainee(Call& call, const RefuseTrainee& request) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  // Removes and checks in one step: nothing erased means he wasn't waiting. He may apply again
  // afterwards, since only the current list is looked at.
  require(std::erase(tiesOf(call, call.uid()).Applicants, request.Uid) > 0, ErrorCode::TraineeGone);
  return {};
}

// A dismissed trainee may find another instructor at once: only one who breaks with his waits.
EmptyReply dismissTrainee(Call& call, const DismissTrainee& request) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  const auto& trainees = tiesOf(call, call.uid()).Trainees;
  const auto found = std::ranges::find(trainees, request.Uid, &Trainee::Uid);
  require(found != trainees.end(), ErrorCode::TraineeGone);
  // Graduates can't be dismissed and stay on the list.
  require(found->State == TraineeState::Training, ErrorCode::TraineeGraduated);
  // Kept across the parting and put back after it, so that a dismissal neither starts a wait nor
  // shortens one left from an earlier break of his own.
  const std::int64_t left = tiesOf(call, request.Uid).LeftInstructor;
  town::partTrainee(call, call.uid(), request.Uid);
  tiesOf(call, request.Uid).LeftInstructor = left;
  call.records().get<CampTrainings>(request.Uid) = {};
  return {};
}

EmptyReply leaveInstructor(Call& call, const LeaveInstructor& request) {
  const int instructor = tiesOf(call, call.uid()).Instructor;
  // The request must name the present instructor, so a screen that is out of date can't end a
  // newer tie. The uid is copied beforehand because the parting changes the tie it was read from.
  require(instructor != 0 && instructor == request.Uid, ErrorCode::NoInstructor);
  town::partTrainee(call, instructor, call.uid());
  // A reward not yet claimed goes with the set. LeftInstructor isn't put back here as it is in
  // dismissTrainee, so applying again may have to wait.
  call.record<CampTrainings>() = {};
  return {};
}

}  // namespace

// Called by reportBattle with the kills already capped. It reads the record directly and not
// through ownSet, which would refuse the whole battle report of a player without an instructor.
void countTrainingKills(Call& call, int kills) {
  if (kills <= 0 || tiesOf(call, call.uid()).Instructor == 0) return;
  for (Training& training : call.record<CampTrainings>().List) {
    // Kills count only from the moment a training is accepted; offered and finished ones are
    // passed over.
    if (training.State != static_cast<int>(TrainingState::InProgress)) continue;
    const TrainRow& row = call.tables.Train.at(training.Id);
    // Kills beyond the goal are lost: with a goal of 50, 40 done and 25 more reported, the count
    // stops at 50 and the reward waits. It is handed over later by claimTraining or by accepting
    // another training.
    training.SkillNum = std::min(training.SkillNum + kills, row.Num);
    if (training.SkillNum >= row.Num) training.State = static_cast<int>(TrainingState::RewardWaits);
  }
}

void addCampFeature(Handlers& handlers) {
  handlers.add(getInstructors);
  handlers.add(applyToInstructor);
  handlers.add(getMyInstructor);
  handlers.add(getTrainees);
  handlers.add(getTrainings);
  handlers.add(acceptTraining);
  handlers.add(abandonTraining);
  handlers.add(claimTraining);
  handlers.add(remindInstructor);
  handlers.add(doubleTraining);
  handlers.add(openTraining);
  handlers.add(getTraineeRequests);
  handlers.add(acceptTrainee);
  handlers.add(refuseTrainee);
  handlers.add(dismissTrainee);
  handlers.add(leaveInstructor);
  // The bots come with the feature, so whoever adds the handlers needn't add them separately.
  addCampBots(handlers);
}

}  // namespace dusk::server
