/*
 * Checks how task rows and activity gifts are sorted into lists and states for a logged-in player.
 * The fixture sets the lead hero's level in the account, logs in and builds the star lists; a test
 * then feeds records to the task model and reads back where they were filed. Table rows are looked
 * up by kind, stars and level, so the tests name no fixed ids. Both models are reached through
 * getInstance and not built by the tests.
 */
#include <gmock/gmock.h>

#include "core/state/Tables.h"
#include "screens/activity/ActivityLayerDataParser.h"
#include "screens/task/TaskDataParser.h"
#include "server/dispatch/Call.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

using enum TaskKind;
using testing::ElementsAre;
using testing::IsEmpty;

class TaskModel : public GameTest {
 protected:
  // The order matters: the level has to be in the account before the login reads it, and the star
  // lists are worked out from the level of the logged-in player.
  void loginAt(int level) {
    editAccount([level](server::Call& call) { call.player().raiseTo(kLeadHero, level); });
    login();
    model().parserAllStarLevelTaskList();
  }
  static TaskDataParser& model() { return TaskDataParser::getInstance(); }
  static const TaskDefRow& row(TaskKind kind, int stars, int level, int nth = 0) {
    int seen = 0;
    // The count comes last in the condition, so it only moves on rows that match in kind, stars
    // and level; nth 1 is thus the second such row. The result is dereferenced unchecked, so the
    // row asked for must exist in the table.
    return *tables().Task.findIf([&](const TaskDefRow& each) {
      return each.Type == static_cast<int>(kind) && each.Hard == stars && each.Lv == level && seen++ == nth;
    });
  }
  static TaskRecord record(const TaskDefRow& task, TaskStage state) {
    // The last field is the progress, which starts at 0.
    return {task.Id, task.TaskId, static_cast<TaskKind>(task.Type), state, 0};
  }
  static std::vector<int> levelsOf(const std::vector<int>& ids) {
    std::vector<int> levels;
    for (const int id : ids) levels.push_back(tables().Task.at(id).Lv);
    return levels;
  }
};

TEST_F(TaskModel, TheStarListsHoldTheLevelsRowsOrAllUpToItByKind) {
  loginAt(10);
  for (const TaskKind kind : {Everyday, FindTreasure, Copy}) {
    const auto& stars = model().getAllStarLevelTaskListByType(kind);
    for (const auto& ids : stars) EXPECT_THAT(levelsOf(ids), testing::Each(10)) << static_cast<int>(kind);
  }
  const std::vector<int> mainLine = levelsOf(model().getAllStarLevelTaskListByType(MainLine).at(0));
  // The main line keeps the rows of all levels up to the player's, one for each level, and only in
  // the first star list. The three kinds above hold rows of level 10 alone.
  EXPECT_THAT(mainLine, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
  EXPECT_THAT(model().getAllStarLevelTaskListByType(MainLine).at(2), IsEmpty());
  EXPECT_TRUE(std::ranges::is_sorted(levelsOf(model().getAllStarLevelTaskListByType(CatchBoss).at(2))));
}

TEST_F(TaskModel, RowsAreFiledByKindAndStateAndTheFirstTabSkipsTheDailyOnes) {
  loginAt(12);
  const TaskDefRow& daily = row(Everyday, 1, 12);
  const TaskDefRow& boss = row(CatchBoss, 2, 8);
  TaskRecord later = record(daily, TaskStage::Done);
  later.Current = 2;
  // Two of the records share the daily id and differ in progress. The last one pairs a daily row
  // with the boss stage, and it must not land among the special rows of its kind.
  model().setTaskList({record(daily, TaskStage::Done), record(boss, TaskStage::SpecialCatchBoss), later,
                       record(row(Everyday, 2, 12), TaskStage::SpecialCatchBoss)});
  // An ASSERT, because the next check dereferences begin(), which an empty map does not allow.
  ASSERT_EQ(model().getTaskByType(Everyday).done.size(), 1u);
  EXPECT_EQ(model().getTaskByType(Everyday).done.begin()->second.Current, 2)
      << "a later row of an id replaces it";
  EXPECT_EQ(model().getTaskByType(CatchBoss).special.size(), 1u);
  EXPECT_THAT(model().getTaskByType(Everyday).special, IsEmpty());
  // The daily kind has a finished row, yet the tab query passes over it and answers FindTreasure,
  // while the query for a task to accept does name the daily kind.
  EXPECT_EQ(model().getDoingAndDoneTaskType(), FindTreasure);
  EXPECT_EQ(model().checkIfTaskCanGet().kind, Everyday);

  model().acceptTask(Copy, row(Copy, 1, 12).Id);
  model().acceptTask(FindTreasure, row(FindTreasure, 1, 12).Id);
  // Copy and FindTreasure are both under way now, and both queries settle on FindTreasure although
  // Copy was accepted before it.
  EXPECT_EQ(model().getDoingAndDoneTaskType(), FindTreasure);
  EXPECT_EQ(model().checkIfTaskDoing().kind, FindTreasure);

  // Lowered twice, one record at the lower stars; abandoning it takes that away too.
  model().reduceHardOfCatchBoos(row(CatchBoss, 1, 8).Id);
  ASSERT_EQ(model().getTaskByType(CatchBoss).special.size(), 1u);
  EXPECT_EQ(model().getTaskByType(CatchBoss).special.begin()->first, row(CatchBoss, 1, 8).Id);
  model().acceptTask(CatchBoss, row(CatchBoss, 1, 8).Id);
  model().abandonTask(CatchBoss, row(CatchBoss, 1, 8).Id);
  EXPECT_THAT(model().getTaskByType(CatchBoss).special, IsEmpty());
}

TEST_F(TaskModel, ClaimedFamiliesComeBackOnlyForTheKindsThatOfferThemAgain) {
  loginAt(12);
  model().setTaskList({record(row(Everyday, 1, 12), TaskStage::GetAward),
                       record(row(FindTreasure, 1, 12), TaskStage::GetAward)});
  // Each kind holds one claimed row here. Taking in the times keeps that of FindTreasure but drops
  // the daily one, so the daily family can be offered again.
  model().parserTaskTimes({.Times1 = 3}, FindTreasure);
  EXPECT_EQ(model().getTaskByType(FindTreasure).getAward.size(), 1u);
  model().parserTaskTimes({.Times1 = 4}, Everyday);
  EXPECT_THAT(model().getTaskByType(Everyday).getAward, IsEmpty());
  EXPECT_EQ(model().getTaskTimesByType(Everyday), 4);

  // The first id stands at both ends. Only its second copy is removed, so A, B, A becomes A, B and
  // the order stays.
  std::vector<int> offered{row(Copy, 1, 12, 0).Id, row(Copy, 1, 12, 1).Id, row(Copy, 1, 12, 0).Id};
  TaskDataParser::removeSameTaskIdById(offered, row(Copy, 1, 12, 0).Id);
  EXPECT_THAT(offered, ElementsAre(row(Copy, 1, 12, 0).Id, row(Copy, 1, 12, 1).Id));
  // The second argument is a number of stars, not a player level: from the three-star row it finds
  // the two-star row of the same family.
  EXPECT_EQ(TaskDataParser::gettaskInfoByLevelAndId(row(CatchBoss, 3, 8).Id, 2)->Id, row(CatchBoss, 2, 8).Id);
}

TEST_F(TaskModel, GiftsAreReachedByPointsAndLevelAndTakenOnce) {
  loginAt(19);
  ActivityLayerDataParser& gifts = ActivityLayerDataParser::getInstance();
  // The points go in before the chests, whose states are worked out against them.
  gifts.parserCurActivityNum(45);
  gifts.parserActivityRewardArray(
      {{.Id = 2, .ActiveNum = 50}, {.Id = 1, .ActiveNum = 45}, {.Id = 3, .State = 1}});
  std::vector<int> states;
  for (const ActiveChestRow& chest : gifts.getActivityRewardArray()) states.push_back(chest.State);
  // The chests come out by Id, not in the order given. With 45 points the chest at 45 is reached
  // and the one at 50 is not; the third arrives as taken and stays so.
  EXPECT_THAT(states, ElementsAre(ActivityLayerDataParser::REACHED, ActivityLayerDataParser::NOT_REACHED,
                                  ActivityLayerDataParser::TAKEN));
  // The player is at level 19, so the gift for 19 is just reached and the one for 20 is not.
  gifts.parserLevelGiftBagArray({{.Id = 1, .Level = 20}, {.Id = 2, .Level = 19}});
  EXPECT_EQ(gifts.getLevelGiftBagArray().at(0).State, ActivityLayerDataParser::NOT_REACHED);
  EXPECT_EQ(gifts.getLevelGiftBagArray().at(1).State, ActivityLayerDataParser::REACHED);
  // Takes the gift's Id, not its index: Id 2 stands at index 1.
  gifts.getLevelReward(2);
  EXPECT_EQ(gifts.getLevelGiftBagArray().at(1).State, ActivityLayerDataParser::TAKEN);
}

}  // namespace
}  // namespace dusk::test
