/*
 * Plays the training camp through its screens, as a trainee and as an instructor, and compares
 * what the player sees with what the server has recorded. Scripted taps drive the client, while
 * editAccount opens the server's records, both to read results and to set up what would take long
 * to play. Each test arrives at a given level, opens the camp, acts, and then logs in again to
 * show that the outcome was stored and not merely drawn. The steps within a test build on one
 * another, so their order matters.
 */
#include "core/state/Tables.h"
#include "journeys/BattleJourney.h"
#include "player/PlayMgr.h"
#include "rules/formulas/Camp.h"
#include "rules/protocol/commands/Camp.h"
#include "server/storage/Store.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

class CampJourney : public BattleJourney {
 protected:
  // From the hub, by the instructor in the street; through the navigator when he stands out of sight.
  void openCamp() {
    if (!sees("npc_training")) return play({"open TrainingCamp", "until TrainingCampLayer 5", "wait 2"});
    play({"tap npc_training", "wait 6"});
    // The first tap may bring up neither the panel nor the camp; only then is it repeated, since a
    // second tap on an open screen could hit something else.
    if (!sees("enter_Panel") && !sees("TrainingCampLayer")) play("tap npc_training");
    if (!sees("TrainingCampLayer")) play({"until enter_Panel 5", "wait 0.5", "tap enter_Panel"});
    play({"until TrainingCampLayer 5", "wait 2"});
  }
  void tap(const std::string& target) { play({"tap " + target, "wait 1"}); }
  // Positions count from 1 and agree with the TaskId in the server's records, so pickTraining(4)
  // is checked against training(uid, 4).
  void pickTraining(int position) { tap(fmt::format("content_ListView/taskModelCell_Panel#{}", position)); }

  // Returns a copy, so a test can compare it after the server call has ended; call again to see
  // later changes.
  server::CampTies ties() {
    server::CampTies found;
    editAccount([&](server::Call& call) { found = call.record<server::CampTies>(); });
    return found;
  }
  // The uid may be another player's, which lets an instructor's test read his trainee's list. A
  // task that is not in the list yields a default Training, so a false flag alone does not prove
  // that the training exists.
  server::Training training(int uid, int taskId) {
    server::Training found;
    editAccount([&](server::Call& call) {
      for (const server::Training& each : call.records().get<server::CampTrainings>(uid).List)
        if (each.TaskId == taskId) found = each;
    });
    return found;
  }
  int ownUid() {
    int uid = 0;
    editAccount([&](server::Call& call) { uid = call.uid(); });
    return uid;
  }
};

TEST_F(CampJourney, ATraineeAppliesRemindsTakesATrainingKillsForItAndClaimsItsReward) {
  arrive(20);
  openCamp();
  ASSERT_TRUE(sees("TrainingCampLayer"));
  EXPECT_FALSE(sees("Task_Image")) << "a player without an instructor sees the ranking alone";
  for (int cell = 1; cell <= 3; ++cell) tap(fmt::format("cell{}_Image/findTeacher_Button", cell));
  EXPECT_EQ(sent(ApplyToInstructor::kCommand).size(), 3u);
  // The answer comes from a seeded player of the town and not from the tap, so the test waits for
  // the tie itself. Everything after this needs an instructor, hence the ASSERT below.
  waitForTown([&] { return ties().Instructor != 0; }, 2);
  const int instructor = ties().Instructor;
  ASSERT_NE(instructor, 0) << "a seeded instructor answers within minutes";

  // The camp is closed and opened anew, so that its pages are built with the new tie.
  play({"tap Button_return", "wait 1"});
  openCamp();
  tap("Relationship_Image");
  EXPECT_TRUE(sees("change_Button"));
  EXPECT_TRUE(sees("\"教官\""));
  tap("Task_Image");

  // The fourth training waits for the instructor, who opens it when reminded.
  pickTraining(4);
  ASSERT_TRUE(sees("remind_Button"));
  tap("remind_Button");
  EXPECT_TRUE(sees("\"已提醒\""));
  EXPECT_TRUE(training(ownUid(), 4).IfWarn);
  // Opening a training costs an instructor gold, as the last test shows; with 100 in hand, want of
  // money cannot be what holds him back.
  editAccount([&](server::Call& call) { call.player(instructor).user().Gold = 100; });
  waitForTown([&] { return training(ownUid(), 4).IfOpen; }, 2);
  EXPECT_TRUE(training(ownUid(), 4).IfOpen) << "the seeded instructor opens what he is reminded of";

  // The first is open from the start: its goal is reached by the kills of a battle.
  pickTraining(1);
  tap("accept_Button");
  ASSERT_TRUE(sees("go_Button"));
  // Id names the row of the training table and TaskId the place in the set, so the goal is looked
  // up by Id.
  const server::Training taken = training(ownUid(), 1);
  ASSERT_EQ(taken.State, static_cast<int>(TrainingState::InProgress));
  const int goal = tables().Train.at(taken.Id).Num;
  // Progress is set one short of the goal on the server, so a single kill in the coming battle
  // completes it: with a goal of 30 it starts at 29.
  editAccount([&](server::Call& call) {
    for (server::Training& each : call.record<server::CampTrainings>().List)
      if (each.TaskId == 1) each.SkillNum = goal - 1;
  });
  play({"tap go_Button", "wait 1.5", "tap Button_start"});
  await([] { return status() == GameStatus::Battle; });
  clearField();
  leaveByExit();
  play({"until Button_getReward 20", "tap Button_getReward"});
  awaitHub();
  play({"until Button_start 5", "tap Button_return", "wait 1"});  // the stage select stays after a battle
  EXPECT_EQ(training(ownUid(), 1).State, static_cast<int>(TrainingState::RewardWaits));
  // The count must stand exactly at the goal, so kills beyond it may not be added.
  EXPECT_EQ(training(ownUid(), 1).SkillNum, goal);

  // Client and server must agree before the claim; otherwise a difference found after it could not
  // be put down to the reward.
  const int exp = PlayMgr::getInstance().getHeroIdData(kLeadHero)->Exp;
  int serverExp = 0;
  editAccount([&](server::Call& call) { serverExp = call.player().hero(kLeadHero).Exp; });
  EXPECT_EQ(exp, serverExp);
  const int level = PlayMgr::getInstance().getPlayerLv();
  openCamp();
  tap("Task_Image");
  ASSERT_TRUE(sees("getAward_Button"));
  tap("getAward_Button");
  confirm();
  EXPECT_TRUE(sees("\"已领取\""));
  editAccount([&](server::Call& call) { serverExp = call.player().hero(kLeadHero).Exp; });
  EXPECT_EQ(PlayMgr::getInstance().getHeroIdData(kLeadHero)->Exp, serverExp)
      << "the reward reached the heroes as the server has them";
  EXPECT_EQ(training(ownUid(), 1).State, static_cast<int>(TrainingState::RewardTaken));
  // Copied rather than kept as a pointer, because these values are compared again after the next
  // login.
  const HeroRecord lead = *PlayMgr::getInstance().getHeroIdData(kLeadHero);
  // Experience alone may drop when a level is gained, if it starts over there, so a higher level
  // counts as gain too.
  EXPECT_TRUE(PlayMgr::getInstance().getPlayerLv() > level || lead.Exp > exp)
      << "the reward brings experience";

  loginAgain();
  openCamp();
  tap("Task_Image");
  EXPECT_TRUE(sees("\"已领取\""));
  EXPECT_EQ(PlayMgr::getInstance().getHeroIdData(kLeadHero)->Exp, lead.Exp);
  EXPECT_EQ(PlayMgr::getInstance().getPlayerLv(), lead.Level);
}

TEST_F(CampJourney, ATraineeWhoBreaksWithHisInstructorMayNotApplyForADay) {
  int instructor = 0;
  arrive(20, [&](server::Call& call) {
    // Takes the first rival whose level leaves room for a trainee; once one is found, the test on
    // instructor skips the rest.
    for (const int rival : call.store.rivals(call.world)) {
      if (!instructor && traineeCapacity(call.tables, call.player(rival).user().Lv) > 0) instructor = rival;
    }
    server::town::pairTrainee(call, instructor, call.uid());
  });
  openCamp();
  ASSERT_TRUE(sees("Task_Image"));
  tap("Relationship_Image");
  tap("change_Button");
  EXPECT_TRUE(sees("\"内不能拜师哦！）\""));
  confirm();
  EXPECT_EQ(ties().Instructor, 0);
  EXPECT_FALSE(sees("Relationship_Image"));
  EXPECT_FALSE(sees("Task_Image"));
  EXPECT_TRUE(sees("FindTeacherBg_Image"));
  tap("cell1_Image/findTeacher_Button");
  EXPECT_TRUE(sees("\"您24小时之内不能拜师！\""));
  // The refusal is the client's own: the tap shows the message and no application leaves for the
  // server.
  EXPECT_TRUE(sent(ApplyToInstructor::kCommand).empty());

  loginAgain();
  openCamp();
  EXPECT_FALSE(sees("Task_Image"));
  tap("cell1_Image/findTeacher_Button");
  EXPECT_TRUE(sees("\"您24小时之内不能拜师！\"")) << "the server remembers the break";
}

// A reward that lifts the trainee to level 50 turns the camp into an instructor's as the reward is confirmed.
TEST_F(CampJourney, AClaimThatReachesLevelFiftyMakesTheTraineeAnInstructor) {
  arrive(49, [](server::Call& call) {
    int instructor = 0;
    for (const int rival : call.store.rivals(call.world)) {
      if (!instructor && traineeCapacity(call.tables, call.player(rival).user().Lv) > 0) instructor = rival;
    }
    server::town::pairTrainee(call, instructor, call.uid());
    // One point short of what level 49 asks for, so a reward of even 1 point lifts the trainee to
    // 50.
    call.player().addExperience(kLeadHero, call.tables.Exp.at(49).Exp - 1);
    server::CampTrainings& set = call.record<server::CampTrainings>();
    // The set is written by hand under the current day, so that it stands for today's trainings
    // when the camp opens.
    set.Day = call.calendar().day();
    for (int taskId = 1; taskId <= camp::kTrainingsPerSet; ++taskId) {
      const TrainRow& row = *trainingRow(call.tables, 49, taskId);
      // The first training is finished and waits to be claimed, the others are merely offered. A
      // negative OpenGold marks a training that is open from the start: -1 gives IfOpen true, a
      // price of 5 gives false.
      set.List.push_back(
          {.Id = row.Id,
           .TaskId = taskId,
           .State = static_cast<int>(taskId == 1 ? TrainingState::RewardWaits : TrainingState::Offered),
           .SkillNum = taskId == 1 ? row.Num : 0,
           .IfOpen = row.OpenGold < 0});
    }
  });
  openCamp();
  EXPECT_FALSE(sees("requestList_Image"));
  tap("Task_Image");
  tap("getAward_Button");
  confirm();
  EXPECT_EQ(PlayMgr::getInstance().getPlayerLv(), 50);
  EXPECT_TRUE(sees("requestList_Image"));
  EXPECT_TRUE(sees("doubleAward_Button")) << "the instructor's list, on its open first training";
  EXPECT_FALSE(sees("getAward_Button"));
  // The claim changes the player's role, so the client must have asked for the instructor's list
  // by itself, without the camp being reopened.
  EXPECT_EQ(requests<GetTrainings>().back().taskType, camp::kInstructorList);
  EXPECT_EQ(ties().Instructor, 0) << "graduated";
  tap("FindTeacher_Image");
  EXPECT_FALSE(sees("findTeacher_Button"));

  loginAgain();
  EXPECT_EQ(PlayMgr::getInstance().getPlayerLv(), 50);
  openCamp();
  EXPECT_TRUE(sees("requestList_Image"));
}

TEST_F(CampJourney, AnInstructorTakesATraineeOpensAndDoublesATraining) {
  int asker = 0;
  arrive(50, [&](server::Call& call) {
    // The applicant must be below the instructor's level and have no instructor yet, or he could
    // not be accepted.
    for (const int rival : call.store.rivals(call.world)) {
      if (!asker && call.player(rival).user().Lv < camp::kInstructorLevel &&
          call.records().get<server::CampTies>(rival).Instructor == 0)
        asker = rival;
    }
    // Assigning a whole record clears the other ties as well, so the asker is the only applicant
    // and there are no trainees at the start.
    call.record<server::CampTies>() = {.Applicants = {asker}};
    call.player().user().Gold = 50;
  });
  openCamp();
  EXPECT_FALSE(sees("findTeacher_Button")) << "an instructor applies to no one";
  tap("requestList_Image");
  tap("accept_Button");
  ASSERT_EQ(ties().Trainees.size(), 1u);
  EXPECT_EQ(ties().Trainees.front().Uid, asker);
  tap("Relationship_Image");
  EXPECT_TRUE(sees("delete_Button"));
  EXPECT_TRUE(sees("\"学员\""));

  tap("Task_Image");
  pickTraining(4);
  // Four gold are not enough: the recharge offer comes, and nothing is sent.
  Data::getInstance().setUserData(Balances{.Gold = 4});
  tap("openTask_Button");
  confirm();
  EXPECT_TRUE(sees("\"您当前金币不足，是否前往充值？\""));
  EXPECT_TRUE(sent(OpenTraining::kCommand).empty());
  play({"tap cancel_Button", "wait 1"});
  // Only the client's balance had been lowered; the server still holds 50. Setting it back makes
  // the two agree before gold is really spent.
  Data::getInstance().setUserData(Balances{.Gold = 50});
  tap("openTask_Button");
  confirm();
  // Opening costs 5 gold, 50 to 45, and doubling another 5, down to 40.
  EXPECT_EQ(Data::getInstance().getGoldNum(), 45);
  ASSERT_TRUE(sees("doubleAward_Button"));
  tap("doubleAward_Button");
  confirm();
  EXPECT_TRUE(sees("\"已加倍\""));
  EXPECT_EQ(Data::getInstance().getGoldNum(), 40);
  // Read under the asker's uid: what the instructor pays for must appear in the trainee's record.
  const server::Training opened = training(asker, 4);
  EXPECT_TRUE(opened.IfOpen && opened.IfDouble) << "the trainee's own training follows";

  loginAgain();
  // After a new login the balance comes from the server, so 40 shows that both payments were
  // booked there.
  EXPECT_EQ(Data::getInstance().getGoldNum(), 40);
  openCamp();
  tap("Task_Image");
  pickTraining(4);
  EXPECT_TRUE(sees("\"已加倍\""));
  tap("Relationship_Image");
  tap("delete_Button");
  EXPECT_TRUE(ties().Trainees.empty()) << "dismissed without a question";
  EXPECT_TRUE(sees("\"暂时没有师徒关系\""));
  EXPECT_TRUE(sees("\"1\"")) << "the page stays";
}

}  // namespace
}  // namespace dusk::test
