// The training camp: instructors and their trainees, and the trainings that both of them drive.

#include "rules/protocol/commands/Camp.h"

#include <algorithm>

#include "rules/Ids.h"
#include "rules/formulas/Camp.h"
#include "server/dispatch/Handlers.h"
#include "server/features/Features.h"
#include "server/model/Activeness.h"
#include "server/model/Strength.h"
#include "server/model/Titles.h"
#include "server/storage/Store.h"
#include "server/world/Behaviour.h"
#include "server/world/Scheduler.h"
#include "server/world/Town.h"

namespace dusk::server {
namespace {

// A seeded instructor answers within a few minutes of game time.
constexpr std::int64_t kSoonestAnswer = 20;
constexpr std::int64_t kLatestAnswer = 180;

int levelOf(Call& call, int uid) { return call.player(uid).user().Lv; }
bool isInstructor(Call& call, int uid) { return levelOf(call, uid) >= camp::kInstructorLevel; }
CampTies& tiesOf(Call& call, int uid) { return call.records().get<CampTies>(uid); }
int today(Call& call) { return call.calendar().day(); }

int playerOfWorld(Call& call, int uid) {
  require(uid > 0 && call.store.worldOf(uid) == call.world, ErrorCode::NoSuchPlayer);
  return uid;
}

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

bool isBusy(const Training& training) {
  const auto state = static_cast<TrainingState>(training.State);
  return state == TrainingState::InProgress || state == TrainingState::RewardWaits;
}

int setLevelOf(Call& call, int trainee) {
  return std::clamp(levelOf(call, trainee), 1, camp::kInstructorLevel - 1);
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
  graduateIfGrown(call, call.uid());
  require(tiesOf(call, call.uid()).Instructor != 0, ErrorCode::NoInstructor);
  return setOf(call, call.uid());
}

Training& trainingOf(CampTrainings& set, int id) {
  const auto found = std::ranges::find(set.List, id, &Training::Id);
  require(found != set.List.end(), ErrorCode::NoSuchTraining);
  return *found;
}

void restart(Training& training) {
  training.State = static_cast<int>(TrainingState::Offered);
  training.SkillNum = 0;
}

// Hands a finished training's reward over, twice when doubled, and counts it for the instructor.
void claimInto(Call& call, Training& training, TrainingReward& reply) {
  Player player = call.player();
  const TrainRow& row = call.tables.Train.at(training.Id);
  std::vector<PackRow> goods = player.grantAward(row.AwardId);
  if (training.IfDouble) std::ranges::copy(player.grantAward(row.AwardId), std::back_inserter(goods));
  training.State = static_cast<int>(TrainingState::RewardTaken);
  if (const int instructor = tiesOf(call, call.uid()).Instructor) {
    ++tiesOf(call, instructor).TrainNum;
    ++call.records().get<TitleRecord>(instructor).Training;
  }
  static_cast<Balances&>(reply) = player.balances();
  reply.Item = std::move(goods);
  reply.Heros = player.heroTable();
}

// The caller as an instructor who has someone to train.
CampTies& trainingInstructor(Call& call) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  graduateTrainees(call, call.uid());
  CampTies& ties = tiesOf(call, call.uid());
  require(inTraining(ties) > 0, ErrorCode::NoTrainees);
  return ties;
}

const TrainRow& instructorRow(Call& call, int taskId) {
  return required(trainingRow(call.tables, 1, taskId), ErrorCode::NoSuchTraining);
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

TraineeRow personRow(Call& call, int uid) {
  const UserRecord& user = call.player(uid).user();
  return {.Uid = uid,
          .Name = user.Name,
          .Level = user.Lv,
          .MilPower = strengthOf(call.player(uid), call.tables).capa};
}

// --- Handlers

GetInstructors::Reply getInstructors(Call& call, const GetInstructors& request) {
  require(
      request.Start >= 1 && request.End >= request.Start && request.End - request.Start < camp::kRowsPerFetch,
      ErrorCode::BadParameters);
  const std::vector<int> ranking = instructorRanking(call);
  GetInstructors::Reply reply{.UserState = userStateOf(call, call.uid())};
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
  graduateIfGrown(call, call.uid());
  require(!isInstructor(call, call.uid()), ErrorCode::NotTrainee);
  const int state = userStateOf(call, call.uid());
  require(state != camp::kHasInstructor, ErrorCode::HasInstructor);
  require(state != camp::kBrokeRecently, ErrorCode::BrokeWithInstructor);
  const int instructor = playerOfWorld(call, request.Uid);
  require(instructor != call.uid() && isInstructor(call, instructor), ErrorCode::NotInstructor);
  require(hasRoom(call, instructor), ErrorCode::InstructorFull);
  CampTies& ties = tiesOf(call, instructor);
  require(std::ranges::count(ties.Applicants, call.uid()) == 0, ErrorCode::AlreadyAskedInstructor);
  require(std::ssize(ties.Applicants) < camp::kMostApplicants, ErrorCode::TooManyApplicants);
  ties.Applicants.push_back(call.uid());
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
  require(chosen.State == static_cast<int>(TrainingState::Offered), ErrorCode::TrainingStarted);
  // As the screen asks: one under way is given up first, and only otherwise is a waiting reward handed over.
  TrainingReward reply;
  const auto underWay =
      std::ranges::find(set.List, static_cast<int>(TrainingState::InProgress), &Training::State);
  if (underWay != set.List.end()) {
    restart(*underWay);
  } else {
    for (Training& other : set.List) {
      if (other.State == static_cast<int>(TrainingState::RewardWaits)) claimInto(call, other, reply);
    }
  }
  chosen.State = static_cast<int>(TrainingState::InProgress);
  reply.List = recordsOf(set);
  return reply;
}

AbandonTraining::Reply abandonTraining(Call& call, const AbandonTraining& request) {
  Training& training = trainingOf(ownSet(call), request.Id);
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
  graduateIfGrown(call, call.uid());
  return reply;
}

EmptyReply remindInstructor(Call& call, const RemindInstructor& request) {
  Training& training = trainingOf(ownSet(call), request.Id);
  require(!training.IfOpen, ErrorCode::TrainingOpen);
  require(!training.IfWarn, ErrorCode::TrainingReminded);
  training.IfWarn = true;
  town::nudge(call, tiesOf(call, call.uid()).Instructor, call.roll(kSoonestAnswer, kLatestAnswer));
  return {};
}

DoubleTraining::Reply doubleTraining(Call& call, const DoubleTraining& request) {
  trainingInstructor(call);
  const TrainRow& row = instructorRow(call, request.TaskId);
  require(isOpenForTrainees(call, row), ErrorCode::TrainingClosed);
  require(!isDoubledForTrainees(call, request.TaskId), ErrorCode::TrainingDoubled);
  call.player().spend(item::kGold, camp::kTrainingGold);
  countActivity(call, Activity::GoldSpent);
  openingsOf(call, call.uid()).Doubled.push_back(request.TaskId);
  forEachTrainee(call, request.TaskId, [](Training& training) { training.IfDouble = true; });
  return {call.player().user().Gold};
}

OpenTraining::Reply openTraining(Call& call, const OpenTraining& request) {
  trainingInstructor(call);
  const TrainRow& row = instructorRow(call, request.TaskId);
  require(!isOpenForTrainees(call, row), ErrorCode::TrainingOpen);
  call.player().spend(item::kGold, camp::kTrainingGold);
  countActivity(call, Activity::GoldSpent);
  openingsOf(call, call.uid()).Opened.push_back(request.TaskId);
  forEachTrainee(call, request.TaskId, [](Training& training) { training.IfOpen = true; });
  return {call.player().user().Gold};
}

GetTraineeRequests::Reply getTraineeRequests(Call& call, const GetTraineeRequests&) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  GetTraineeRequests::Reply reply;
  for (const int uid : tiesOf(call, call.uid()).Applicants) reply.List.push_back(personRow(call, uid));
  return reply;
}

EmptyReply acceptTrainee(Call& call, const AcceptTrainee& request) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  graduateTrainees(call, call.uid());
  require(std::ranges::count(tiesOf(call, call.uid()).Applicants, request.Uid) > 0, ErrorCode::TraineeGone);
  require(hasRoom(call, call.uid()), ErrorCode::InstructorFull);
  require(!isInstructor(call, request.Uid) && userStateOf(call, request.Uid) != camp::kHasInstructor,
          ErrorCode::TraineeGone);
  // A trainee taken on asks no one else.
  for (const int uid : town::players(call)) std::erase(tiesOf(call, uid).Applicants, request.Uid);
  town::pairTrainee(call, call.uid(), request.Uid);
  call.records().get<CampTrainings>(request.Uid) = {};
  return {};
}

EmptyReply refuseTrainee(Call& call, const RefuseTrainee& request) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  require(std::erase(tiesOf(call, call.uid()).Applicants, request.Uid) > 0, ErrorCode::TraineeGone);
  return {};
}

// A dismissed trainee may find another instructor at once: only one who breaks with his waits.
EmptyReply dismissTrainee(Call& call, const DismissTrainee& request) {
  require(isInstructor(call, call.uid()), ErrorCode::NotInstructor);
  const auto& trainees = tiesOf(call, call.uid()).Trainees;
  const auto found = std::ranges::find(trainees, request.Uid, &Trainee::Uid);
  require(found != trainees.end(), ErrorCode::TraineeGone);
  require(found->State == TraineeState::Training, ErrorCode::TraineeGraduated);
  const std::int64_t left = tiesOf(call, request.Uid).LeftInstructor;
  town::partTrainee(call, call.uid(), request.Uid);
  tiesOf(call, request.Uid).LeftInstructor = left;
  call.records().get<CampTrainings>(request.Uid) = {};
  return {};
}

EmptyReply leaveInstructor(Call& call, const LeaveInstructor& request) {
  const int instructor = tiesOf(call, call.uid()).Instructor;
  require(instructor != 0 && instructor == request.Uid, ErrorCode::NoInstructor);
  town::partTrainee(call, instructor, call.uid());
  call.record<CampTrainings>() = {};
  return {};
}

// --- The seeded players

void answerApplicants(Bot& bot) {
  if (!isInstructor(bot.call, bot.uid())) return;
  const std::vector<int> applicants = tiesOf(bot.call, bot.uid()).Applicants;
  for (const int uid : applicants) {
    const bool free = userStateOf(bot.call, uid) != camp::kHasInstructor && !isInstructor(bot.call, uid);
    if (free && hasRoom(bot.call, bot.uid()) && bot.roll(0, 4) > 0) {
      bot.send(AcceptTrainee{uid});
    } else {
      bot.send(RefuseTrainee{uid});
    }
  }
}

// An instructor opens what his trainees reminded him of, when his purse allows.
void openReminded(Bot& bot) {
  if (!isInstructor(bot.call, bot.uid())) return;
  std::vector<int> reminded;
  for (const Trainee& trainee : tiesOf(bot.call, bot.uid()).Trainees) {
    if (trainee.State != TraineeState::Training) continue;
    for (const Training& training : bot.call.records().get<CampTrainings>(trainee.Uid).List) {
      if (training.IfWarn && !training.IfOpen) reminded.push_back(training.TaskId);
    }
  }
  std::ranges::sort(reminded);
  const auto [end, last] = std::ranges::unique(reminded);
  reminded.erase(end, last);
  for (const int taskId : reminded) {
    if (bot.player().user().Gold < camp::kTrainingGold) return;
    bot.send(OpenTraining{taskId});
  }
}

// A trainee without an instructor asks one with room, a real player as often as a seeded one.
void seekInstructor(Bot& bot) {
  Call& call = bot.call;
  if (isInstructor(call, bot.uid()) || userStateOf(call, bot.uid()) != camp::kMayApply) return;
  std::vector<int> real, seeded;
  for (const int uid : instructorRanking(call)) {
    if (uid == bot.uid() || !hasRoom(call, uid)) continue;
    const CampTies& ties = tiesOf(call, uid);
    if (std::ranges::count(ties.Applicants, bot.uid()) > 0 ||
        std::ssize(ties.Applicants) >= camp::kMostApplicants)
      continue;
    (call.store.isRival(uid) ? seeded : real).push_back(uid);
  }
  const std::vector<int>& pool = !real.empty() && (seeded.empty() || bot.roll(0, 1) == 0) ? real : seeded;
  if (pool.empty()) return;
  bot.send(ApplyToInstructor{pool[static_cast<std::size_t>(bot.roll(0, std::ssize(pool) - 1))]});
}

// An instructor opens or doubles one of the day's trainings for his trainees.
void trainTrainees(Bot& bot) {
  Call& call = bot.call;
  if (!isInstructor(call, bot.uid()) || inTraining(tiesOf(call, bot.uid())) == 0) return;
  if (bot.player().user().Gold < camp::kTrainingGold) return;
  const int taskId = bot.roll(1, camp::kTrainingsPerSet);
  const TrainRow& row = instructorRow(call, taskId);
  if (!isOpenForTrainees(call, row)) {
    bot.send(OpenTraining{taskId});
  } else if (!isDoubledForTrainees(call, taskId) && bot.roll(0, 2) == 0) {
    bot.send(DoubleTraining{taskId});
  }
}

// A trainee claims what waits, takes up an open training, or reminds his instructor of a closed one.
void doTrainings(Bot& bot) {
  Call& call = bot.call;
  if (tiesOf(call, bot.uid()).Instructor == 0 || isInstructor(call, bot.uid())) return;
  const std::vector<Training> list = setOf(call, bot.uid()).List;
  for (const Training& training : list) {
    if (training.State == static_cast<int>(TrainingState::RewardWaits)) {
      bot.send(ClaimTraining{training.Id});
      return;
    }
  }
  if (std::ranges::any_of(list, isBusy)) return;
  for (const Training& training : list) {
    if (training.State != static_cast<int>(TrainingState::Offered)) continue;
    if (training.IfOpen) {
      bot.send(AcceptTraining{training.Id});
    } else if (!training.IfWarn) {
      bot.send(RemindInstructor{training.Id});
    }
    return;
  }
}

}  // namespace

void countTrainingKills(Call& call, int kills) {
  if (kills <= 0 || tiesOf(call, call.uid()).Instructor == 0) return;
  for (Training& training : call.record<CampTrainings>().List) {
    if (training.State != static_cast<int>(TrainingState::InProgress)) continue;
    const TrainRow& row = call.tables.Train.at(training.Id);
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
  handlers.addBehaviour(
      {.name = "answer trainee applications", .kind = Behaviour::Kind::Reaction, .act = answerApplicants});
  handlers.addBehaviour(
      {.name = "open reminded trainings", .kind = Behaviour::Kind::Reaction, .act = openReminded});
  handlers.addBehaviour({.name = "look for an instructor", .weight = 1, .act = seekInstructor});
  handlers.addBehaviour({.name = "train the trainees", .weight = 1, .act = trainTrainees});
  handlers.addBehaviour({.name = "work on trainings", .weight = 1, .act = doTrainings});
}

}  // namespace dusk::server
