// What the seeded players do in the training camp: instructors answer applications and open trainings,
// trainees look for an instructor and work through their sets.

#include <algorithm>

#include "rules/protocol/commands/Camp.h"
#include "rules/tables/JsonMgr.h"
#include "server/dispatch/Handlers.h"
#include "server/features/CampRules.h"
#include "server/storage/Store.h"
#include "server/world/Behaviour.h"

namespace dusk::server {
using namespace campRules;
namespace {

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

void addCampBots(Handlers& handlers) {
  handlers.addBehaviour(
      {.name = "answer trainee applications", .kind = Behaviour::Kind::Reaction, .act = answerApplicants});
  handlers.addBehaviour(
      {.name = "open reminded trainings", .kind = Behaviour::Kind::Reaction, .act = openReminded});
  handlers.addBehaviour({.name = "look for an instructor", .weight = 1, .act = seekInstructor});
  handlers.addBehaviour({.name = "train the trainees", .weight = 1, .act = trainTrainees});
  handlers.addBehaviour({.name = "work on trainings", .weight = 1, .act = doTrainings});
}

}  // namespace dusk::server
