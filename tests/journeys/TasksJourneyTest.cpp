/*
 * Plays the task board from the hub: accepting, fighting for, claiming, switching and buying
 * tasks. The screen shows what the player sees, while `board` and `running` read the server's
 * records through `edit`, so each step is checked on both sides. The gold comes from the client.
 */
#include "journeys/BackpackJourney.h"
#include "rules/protocol/commands/Tasks.h"
#include "server/model/DailyRecords.h"

namespace dusk::test {
namespace {

class TasksJourney : public BackpackJourney {
 protected:
  void openBoard(int level) {
    enterHub(level, [](server::Call&) {});
    reopenBoard();
  }
  // From the hub, by the task giver.
  void reopenBoard() {
    play({"tap npc_task", "wait 6"});
    // The first tap does not always bring up the panel within the wait, so the task giver is
    // tapped once more if it is missing.
    if (!sees("enter_Panel")) play("tap npc_task");
    play({"until enter_Panel 5", "wait 0.5", "tap enter_Panel", "until TaskLayer 5", "wait 1.5"});
  }
  // Hands out a copy, so the checks can use it after the `edit` call has ended.
  server::TaskBoard board() {
    server::TaskBoard copy;
    edit([&](server::Call& call) { copy = call.record<server::TaskBoard>(); });
    return copy;
  }
  std::vector<TaskProgress> running() {
    std::vector<TaskProgress> tasks;
    edit([&](server::Call& call) { tasks = call.player().character().Tasks; });
    return tasks;
  }
  int gold() { return Data::getInstance().getGoldNum(); }
};

TEST_F(TasksJourney, ATaskIsAcceptedWonOnItsStageAndClaimedBackOnTheBoard) {
  openBoard(12);
  tap("copyTask_Image");
  EXPECT_TRUE(sees("\"今日还可完成副本任务5次\""));
  tap("accept_Button");
  ASSERT_EQ(sent(AcceptTask::kCommand).size(), 1u);
  const int task = last<AcceptTask>().Id;
  EXPECT_TRUE(sees("go_Button") && sees("abandon_Button"));

  play({"tap go_Button", "wait 8"});
  ASSERT_EQ(play("fight 200")["result"], "win");
  // The won battle leads back to the board by itself, with the reward ready to claim.
  play({"until getAward_Button 60", "wait 1"});
  EXPECT_TRUE(sees("TaskLayer"));
  tap("getAward_Button");
  EXPECT_EQ(last<ClaimTask>().Id, task);
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1"});
  // The daily number falls from 5 to 4 by the time the reward is claimed.
  EXPECT_TRUE(sees("\"今日还可完成副本任务4次\""));
  EXPECT_TRUE(running().empty());
  EXPECT_EQ(board().Completed.at(TaskKind::Copy).Count, 1);
  expectSameAfterLogin();
}

TEST_F(TasksJourney, CatchTheBossStarsAreLoweredAndCompletionsBoughtForGold) {
  openBoard(12);
  const int before = gold();
  tap("catchBossTask_Image");
  tap("reduceStar_Button");
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1"});
  const int lowered = last<LowerTaskStars>().Id;
  EXPECT_EQ(gold(), before - kTaskGoldPrice);
  // One star fewer: the second still shows and the third does not.
  EXPECT_TRUE(sees("star2_Image") && !sees("star3_Image"));
  EXPECT_EQ(board().Lowered.begin()->second, lowered);

  tap("buytimes_Button");
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1"});
  EXPECT_EQ(last<BuyTaskTimes>().Mold, TaskKind::CatchBoss);
  EXPECT_TRUE(sees("\"今日还可完成擒王任务4次\""));
  // Lowering the stars and buying completions cost the same, so two prices are gone in all.
  EXPECT_EQ(gold(), before - 2 * kTaskGoldPrice);
  expectSameAfterLogin();
}

TEST_F(TasksJourney, AcceptingAnotherTaskGivesUpTheOneInProgressOrClaimsTheOneDone) {
  openBoard(12);
  tap("copyTask_Image");
  tap("accept_Button");
  const int first = last<AcceptTask>().Id;
  tap("findTreasureTask_Image");
  tap("accept_Button");
  play({"until \"您当前还有任务未完成，是否放弃并接受新的任务？\" 5", "tap confirm_Button", "wait 1"});
  const int second = last<SwitchTask>().Id;
  EXPECT_TRUE(sees("go_Button"));
  // The switch replaces the task and does not add a second one.
  ASSERT_EQ(running().size(), 1u);
  EXPECT_EQ(running().at(0).Id, second);
  tap("copyTask_Image");
  EXPECT_TRUE(sees("accept_Button")) << "the task given up is offered again";

  // Marks the running task as done on the server without a battle. The board is closed and opened
  // again so that the client learns of it.
  edit([](server::Call& call) { call.player().character().Tasks.at(0).Current = 1; });
  play({"tap Button_return", "wait 1"});
  reopenBoard();
  EXPECT_TRUE(sees("getAward_Button")) << "the board opens on the tab of the task done";
  tap("copyTask_Image");
  tap("accept_Button");
  play({"until \"您当前还有任务奖励未领取，是否领取并接受新的任务？\" 5", "tap confirm_Button", "wait 1"});
  // The second confirmation closes the reward that the switch paid out for the finished task.
  play({"until confirm_Button 5", "tap confirm_Button", "wait 1"});
  // The copy task given up earlier is the one offered again, so its id returns.
  EXPECT_EQ(last<SwitchTask>().Id, first);
  EXPECT_EQ(running().at(0).Id, first);
  EXPECT_EQ(board().Completed.at(TaskKind::FindTreasure).Count, 1);
  EXPECT_TRUE(sees("go_Button"));
  expectSameAfterLogin();
}

}  // namespace
}  // namespace dusk::test
