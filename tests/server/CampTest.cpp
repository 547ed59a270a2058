/*
 * Follows the tie between trainee and instructor from both sides, with seeded players of the same
 * world as partners. Ties and trainings are kept per player, so many checks read the partner's
 * record by uid after a command of the test player. A training is accepted, filled by kills
 * reported from battles, and then claimed, which also counts for the instructor. Adding to `now`
 * moves the clock, while letTownCatchUp() is used where seeded players have to answer or apply.
 */
#include "rules/formulas/Camp.h"
#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/commands/Camp.h"
#include "server/model/Titles.h"
#include "server/storage/Store.h"
#include "server/world/Calendar.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;

class CampTest : public ServerTest {
 protected:
  // Starts on a fixed Wednesday afternoon, so results do not hang on the real date and the few
  // minutes a battle or an answer takes stay clear of midnight. The clock is set before the
  // restart, and the login follows it.
  CampTest() {
    now = server::Calendar::parse("2025-03-05 15:00");
    restartServer();
    login();
    setLevel(20);
    letTownCatchUp(0);
  }
  // Also resets the gold to 100, the sum the later checks count from: 95 after one payment of 5,
  // 90 after two.
  void setLevel(int level) {
    edit([&](Call& call) {
      call.player().raiseTo(kLeadHero, level);
      call.player().user().Gold = 100;
    });
  }
  // Seeded players of this world, by a test of their level and ties.
  std::vector<int> rivals(const std::function<bool(Call&, int)>& fits) {
    std::vector<int> found;
    edit([&](Call& call) {
      for (const int rival : call.store.rivals(call.world))
        if (fits(call, rival)) found.push_back(rival);
    });
    return found;
  }
  // Players below the instructor level who have no instructor, and so can be taken on as trainees.
  std::vector<int> freeTrainees() {
    return rivals([](Call& call, int uid) {
      return call.player(uid).user().Lv < camp::kInstructorLevel &&
             call.records().get<server::CampTies>(uid).Instructor == 0;
    });
  }
  // Pairs the player with a seeded instructor who has room, as his acceptance would.
  int pairWithInstructor() {
    // 0 stands for none found yet; testing it keeps the first match while the loop runs on. The
    // seeded town must hold an instructor with room, since the pairing follows in either case.
    int instructor = 0;
    edit([&](Call& call) {
      for (const int rival : call.store.rivals(call.world)) {
        const auto& ties = call.records().get<server::CampTies>(rival);
        const int level = call.player(rival).user().Lv;
        if (!instructor && traineeCapacity(call.tables, level) > static_cast<int>(ties.Trainees.size()))
          instructor = rival;
      }
      server::town::pairTrainee(call, instructor, call.uid());
    });
    return instructor;
  }
  // Hands back a copy, which later commands do not change. Call it again after a command to see
  // the new ties.
  server::CampTies tiesOf(int uid) {
    server::CampTies ties;
    edit([&](Call& call) { ties = call.records().get<server::CampTies>(uid); });
    return ties;
  }
  int capacityAt(int level) {
    int capacity = 0;
    edit([&](Call& call) { capacity = traineeCapacity(call.tables, level); });
    return capacity;
  }
  int goalOf(int id) {
    int goal = 0;
    edit([&](Call& call) { goal = call.tables.Train.at(id).Num; });
    return goal;
  }
  // A battle lost with that many kills.
  void kill(int kills) {
    send(EnterStage{1});
    now += 60;
    // The kills of a lost battle count towards a training too, so no win is needed.
    send(ReportBattle{.Id = 1, .IfWin = ReportBattle::kLost, .ZomdieNum = kills});
  }
  // Returns a reference into the list, which must contain the task and outlive the result. With a
  // reply used in place that holds to the end of the expression; to keep a row longer, copy it as
  // `done` does below.
  const CampTaskRecord& task(const std::vector<CampTaskRecord>& list, int taskId) {
    return *std::ranges::find(list, taskId, &CampTaskRecord::TaskId);
  }
};

TEST_F(CampTest, ATraineeIsTakenByASeededInstructorAndWaitsADayAfterBreakingWithHim) {
  const GetInstructors::Reply ranking = send(GetInstructors{1, 30});
  ASSERT_FALSE(ranking.List.empty());
  EXPECT_EQ(ranking.UserState, camp::kMayApply);
  for (std::size_t place = 1; place < ranking.List.size(); ++place)
    EXPECT_GE(ranking.List[place - 1].TrainNum, ranking.List[place].TrainNum) << "by trainings given";
  int applied = 0;
  for (const InstructorRow& row : ranking.List) {
    // Passes over instructors who are full and stops after four requests. Sending several lets the
    // test see the others lapse once one is accepted.
    if (row.StudentNum < capacityAt(row.Level) && applied < 4) {
      send(ApplyToInstructor{row.Uid});
      ++applied;
    }
  }
  ASSERT_GT(applied, 0);
  // Gives the seeded instructors 200 seconds to answer; none of the requests is accepted by the
  // test itself.
  letTownCatchUp(200);
  const int instructor = tiesOf(uid()).Instructor;
  ASSERT_NE(instructor, 0) << "a seeded instructor answers within minutes";
  EXPECT_EQ(send(GetInstructors{1, 30}).UserState, camp::kHasInstructor);
  EXPECT_EQ(send(GetMyInstructor{}).Uid, instructor);
  // Having an instructor bars a new request, whoever it goes to.
  EXPECT_EQ(refusal(ApplyToInstructor{ranking.List.front().Uid}), ErrorCode::HasInstructor);
  for (const InstructorRow& row : ranking.List)
    EXPECT_EQ(std::ranges::count(tiesOf(row.Uid).Applicants, uid()), 0) << "the other requests lapse";

  send(LeaveInstructor{instructor});
  EXPECT_EQ(send(GetInstructors{1, 30}).UserState, camp::kBrokeRecently);
  EXPECT_EQ(refusal(ApplyToInstructor{instructor}), ErrorCode::BrokeWithInstructor);
  EXPECT_EQ(refusal(GetTrainings{camp::kTraineeList}), ErrorCode::NoInstructor);
  // Moving the clock past the wait is enough; no command is needed to be allowed to apply again.
  now += camp::kWaitAfterBreak;
  EXPECT_EQ(send(GetInstructors{1, 30}).UserState, camp::kMayApply);
}

TEST_F(CampTest, KillsInBattleFinishATrainingWhoseRewardIsClaimedOnceAndCountsForTheInstructor) {
  const int instructor = pairWithInstructor();
  const std::vector<CampTaskRecord> list = send(GetTrainings{camp::kTraineeList}).List;
  ASSERT_EQ(list.size(), 5u);
  // Task number, kills needed, and whether it is open without the instructor's doing: the first
  // three are, 4 and 5 are not.
  for (const auto& [taskId, goal, open] : {std::tuple(1, 100, true), std::tuple(3, 1000, true),
                                           std::tuple(4, 1200, false), std::tuple(5, 1500, false)}) {
    const CampTaskRecord& row = task(list, taskId);
    EXPECT_EQ(goalOf(row.Id), goal);
    EXPECT_EQ(row.IfOpen.value_or(false), open) << taskId;
  }
  EXPECT_EQ(refusal(AcceptTraining{task(list, 4).Id}), ErrorCode::TrainingClosed);
  // Accepting, claiming and abandoning take a row's Id, while rows are looked up by TaskId. The
  // ids are read from the reply because the two numbers need not agree.
  const int first = task(list, 1).Id, second = task(list, 2).Id, third = task(list, 3).Id;
  kill(50);
  EXPECT_EQ(task(send(GetTrainings{}).List, 1).SkillNum, 0) << "kills count only for a training taken up";

  send(AcceptTraining{first});
  EXPECT_EQ(refusal(ClaimTraining{first}), ErrorCode::TrainingNotDone);
  kill(60);
  // 60 + 60 makes 120, but progress stops at the goal of 100. The 50 kills from before the
  // acceptance are not part of it.
  kill(60);
  const CampTaskRecord done = task(send(GetTrainings{}).List, 1);
  EXPECT_EQ(done.SkillNum, 100);
  EXPECT_EQ(done.State, TrainingState::RewardWaits);

  // Taking up the next claims the waiting reward first.
  const int coin = character().User.Coin;
  // Read before the next command, because accepting the second training claims the first and
  // raises this count by one.
  const int trainNum = tiesOf(instructor).TrainNum;
  const TrainingReward switched = send(AcceptTraining{second});
  ASSERT_TRUE(switched.Heros && switched.List);
  EXPECT_GT(switched.Coin, coin);
  EXPECT_EQ(task(*switched.List, 1).State, TrainingState::RewardTaken);
  EXPECT_EQ(task(*switched.List, 2).State, TrainingState::InProgress);
  EXPECT_EQ(refusal(ClaimTraining{first}), ErrorCode::TrainingNotDone) << "a reward is claimed once";
  EXPECT_EQ(tiesOf(instructor).TrainNum, trainNum + 1);
  int counted = 0;
  edit([&](Call& call) { counted = call.records().get<server::TitleRecord>(instructor).Training; });
  EXPECT_GE(counted, 1) << "the trainings that titles count";

  // One in progress is given up for another.
  kill(30);
  // The second training has 30 kills but no reward waiting, so Heros stays empty, and the training
  // goes back to Offered with its progress lost.
  const TrainingReward given = send(AcceptTraining{third});
  EXPECT_FALSE(given.Heros);
  EXPECT_EQ(task(*given.List, 2).State, TrainingState::Offered);
  EXPECT_EQ(task(*given.List, 2).SkillNum, 0);
  EXPECT_EQ(send(AbandonTraining{third}).NewTask.State, TrainingState::Offered);
  EXPECT_EQ(refusal(AbandonTraining{third}), ErrorCode::TrainingNotAccepted);
  // The first training has already paid its reward and cannot be taken up a second time.
  EXPECT_EQ(refusal(AcceptTraining{first}), ErrorCode::TrainingStarted);
}

TEST_F(CampTest, AnInstructorOpensAndDoublesForEachTraineeWithinHisCapacity) {
  setLevel(50);
  // Has to run before the first trainee is accepted, as having none is what is refused here.
  EXPECT_EQ(refusal(OpenTraining{4}), ErrorCode::NoTrainees);
  const std::vector<int> free = freeTrainees();
  ASSERT_GT(free.size(), 4u);
  const int capacity = capacityAt(50);
  edit([&](Call& call) {
    // One applicant more than there is room for: with a capacity of 3, four apply, three are
    // accepted and the fourth meets InstructorFull. They are written into the record directly,
    // without the seeded players applying.
    call.record<server::CampTies>().Applicants.assign(free.begin(), free.begin() + capacity + 1);
  });
  EXPECT_EQ(send(GetTraineeRequests{}).List.size(), static_cast<std::size_t>(capacity + 1));
  for (int n = 0; n < capacity; ++n) send(AcceptTrainee{free[static_cast<std::size_t>(n)]});
  EXPECT_EQ(refusal(AcceptTrainee{free[static_cast<std::size_t>(capacity)]}), ErrorCode::InstructorFull);
  // Accepted applicants leave the list by themselves. The one turned away for lack of room stays
  // on it until refused.
  send(RefuseTrainee{free[static_cast<std::size_t>(capacity)]});
  EXPECT_TRUE(send(GetTraineeRequests{}).List.empty());
  EXPECT_EQ(send(GetTrainees{}).List.size(), static_cast<std::size_t>(capacity));

  EXPECT_EQ(refusal(OpenTraining{1}), ErrorCode::TrainingOpen) << "the first three are open from the start";
  // A training has to be open before it can be doubled. Unlike the trainee's commands, opening and
  // doubling take the TaskId.
  EXPECT_EQ(refusal(DoubleTraining{4}), ErrorCode::TrainingClosed);
  EXPECT_EQ(send(OpenTraining{4}).Gold, 95);
  EXPECT_EQ(send(DoubleTraining{4}).Gold, 90);
  EXPECT_EQ(refusal(DoubleTraining{4}), ErrorCode::TrainingDoubled);
  const std::vector<CampTaskRecord> mine = send(GetTrainings{camp::kInstructorList}).List;
  EXPECT_TRUE(task(mine, 4).IfOpen.value_or(false) && task(mine, 4).IfDouble.value_or(false));
  for (int n = 0; n < capacity; ++n) {
    edit([&](Call& call) {
      // Trainees hold their own sets of trainings, so the opening and the doubling must have
      // reached each of these records and not just the instructor's view.
      for (const server::Training& training :
           call.records().get<server::CampTrainings>(free[static_cast<std::size_t>(n)]).List) {
        if (training.TaskId == 4) {
          EXPECT_TRUE(training.IfOpen && training.IfDouble);
        }
      }
    });
  }

  // A trainee who reaches level 50 graduates and can no longer be dismissed.
  const int grown = free.front();
  // The first one accepted is also the first in the instructor's list. After graduating he remains
  // there with State 1, although his own tie is back to 0.
  edit([&](Call& call) { call.player(grown).raiseTo(kLeadHero, 50); });
  const TraineeList trainees = send(GetTrainees{});
  EXPECT_EQ(trainees.List.front().State, 1);
  EXPECT_EQ(refusal(DismissTrainee{grown}), ErrorCode::TraineeGraduated);
  EXPECT_EQ(tiesOf(grown).Instructor, 0);
  send(DismissTrainee{free[1]});
  EXPECT_EQ(tiesOf(free[1]).Instructor, 0);
  EXPECT_EQ(tiesOf(free[1]).LeftInstructor, 0) << "a dismissed trainee need not wait";
}

// What an instructor opens counts by the day, but a training under way stays open: on the next day the one
// trainee who holds it needs no second opening, and his instructor pays nothing for it.
TEST_F(CampTest, ATrainingUnderWayStaysOpenOnTheNextDayWhereItsTraineeHoldsIt) {
  setLevel(50);
  const std::vector<int> free = freeTrainees();
  ASSERT_GE(free.size(), 2u);
  const int holder = free[0], other = free[1];
  edit([&](Call& call) { call.record<server::CampTies>().Applicants = {holder, other}; });
  send(AcceptTrainee{holder});
  send(AcceptTrainee{other});
  EXPECT_EQ(send(OpenTraining{4}).Gold, 95);
  edit([&](Call& call) {
    // Puts the training under way directly in the holder's record, standing in for a command that
    // a seeded player does not send here.
    for (server::Training& training : call.records().get<server::CampTrainings>(holder).List)
      if (training.TaskId == 4) training.State = static_cast<int>(TrainingState::InProgress);
  });

  now += server::Calendar::kDay;
  // Asks the server afresh at each call. The instructor's row counts as open only while no trainee
  // lacks it: holder open and other closed gives false, and with the holder alone it turns true.
  const auto opened = [&] {
    return task(send(GetTrainings{camp::kInstructorList}).List, 4).IfOpen.value_or(false);
  };
  EXPECT_FALSE(opened()) << "the other trainee's new set waits for it";
  send(DismissTrainee{other});
  EXPECT_TRUE(opened());
  EXPECT_EQ(refusal(OpenTraining{4}), ErrorCode::TrainingOpen);
  // Still 95, the balance after the first day's opening, so neither the new day nor the refused
  // opening has cost gold.
  EXPECT_EQ(character().User.Gold, 95);
}

TEST_F(CampTest, SeededTraineesApplyToARealInstructor) {
  setLevel(60);
  // Instructors are ranked by trainings given, so 1000 of them make the player stand out to seeded
  // trainees looking for one.
  edit([](Call& call) { call.record<server::CampTies>().TrainNum = 1000; });
  letTownCatchUp(12 * 3600);
  EXPECT_FALSE(tiesOf(uid()).Applicants.empty()) << "within half a day someone asks the player";
}

}  // namespace
}  // namespace dusk::test
