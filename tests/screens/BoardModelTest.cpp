/*
 * Tests three models that turn server replies into rows: the rank lists, the hall of fame and the
 * achievements. Replies are built by hand and given to a parser, which reports whether it got rows
 * and then answers which pages still need a request.
 */
#include <gmock/gmock.h>

#include "screens/achievement/AchievementLayerDataParser.h"
#include "screens/halloffame/HallOfFameLayerDataParser.h"
#include "screens/ranklist/RankListLayerDataParser.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

using RankModel = GameTest;
using Goal = AchievementLayerDataParser::ACHIEVEMENT_TYPE;

// Ranks run from first to first + count - 1. A count of 0 gives a reply that has the player's own
// line but no rows.
GetLeaderboard::Reply boardOf(int first, int count, int myRank) {
  GetLeaderboard::Reply reply{.MyRank = myRank, .MyScore = myRank * 10};
  for (int rank = first; rank < first + count; ++rank)
    reply.List.push_back({.Uid = 100 + rank, .Rank = rank});
  return reply;
}

TEST_F(RankModel, BoardsKeepTheirRowsApartAndAnEmptyReplyKeepsTheOwnLine) {
  RankListLayerDataParser boards;
  EXPECT_TRUE(boards.checkIfNeedRequestRankData(1, RANKLIST_TYPE::RANK_HP));
  EXPECT_TRUE(boards.parserRankDataByType(RANKLIST_TYPE::RANK_HP, boardOf(1, 30, 12)));
  EXPECT_FALSE(boards.checkIfNeedRequestRankData(5, RANKLIST_TYPE::RANK_HP));
  // Thirty rows cover page 5 but not page 6, so page 6 must be fetched.
  EXPECT_TRUE(boards.checkIfNeedRequestRankData(6, RANKLIST_TYPE::RANK_HP));
  EXPECT_TRUE(boards.parserRankDataByType(RANKLIST_TYPE::RANK_HP, boardOf(31, 3, 0)));
  EXPECT_FALSE(boards.parserRankDataByType(RANKLIST_TYPE::RANK_HP, boardOf(34, 0, 7)));
  EXPECT_EQ(toast(), "该排行榜没有数据了");

  const auto& hp = boards.getRankDataByType(RANKLIST_TYPE::RANK_HP);
  EXPECT_EQ(hp.list.size(), 33u);
  EXPECT_EQ(hp.list.back().Rank, 33);
  // The second reply set this to 0; the empty one carried 7 and must not be taken over.
  EXPECT_EQ(hp.MyRank, 0) << "the latest reply with rows";
  EXPECT_FALSE(boards.getRankDataByType(RANKLIST_TYPE::RANK_LV).ifRequest);
  EXPECT_FALSE(boards.getRankDataByType(RANKLIST_TYPE::RANK_LV).MyRank.has_value());
}

TEST_F(RankModel, AGiftChangesTheFirstRowOfTheReceiverAndOnlyWhatTheReplyHolds) {
  HallOfFameLayerDataParser hall;
  GetFlowerRanks::Reply reply{.MyRank = 9, .MyScore = 40, .FreeFlowers = 3};
  // Uid 5 appears twice, so the test can tell whether a gift changes the first row alone.
  for (const int uid : {5, 6, 5}) reply.List.push_back({.Uid = uid, .Rank = uid, .Flowers = 50});
  ASSERT_TRUE(hall.parserRankListArray(reply));
  hall.setRank(5, 77);
  EXPECT_EQ(hall.getRankListArray()[0].Flowers, 77);
  EXPECT_EQ(hall.getRankListArray()[0].Rank, 5);
  EXPECT_EQ(hall.getRankListArray()[2].Flowers, 50);

  // Fields that the reply leaves unset keep their old values: 9 and 40 stay, and 3 becomes 2.
  hall.setMyInfo({.FreeFlowers = 2});
  EXPECT_EQ(hall.getMyInfo().MyRank, 9);
  EXPECT_EQ(hall.getMyInfo().MyScore, 40);
  EXPECT_EQ(hall.getMyInfo().FreeFlowers, 2);
  // A reply without rows is refused whole, so its rank of 1 does not replace the 9.
  EXPECT_FALSE(hall.parserRankListArray({.MyRank = 1}));
  EXPECT_EQ(hall.getMyInfo().MyRank, 9);
  EXPECT_FALSE(hall.checkIfNeedRequestRankData(1));
  EXPECT_TRUE(hall.checkIfNeedRequestRankData(2));
}

TEST_F(RankModel, AGoalIsMarkedOnlyWhenThePlayerIsAmongItsReachers) {
  AchievementLayerDataParser goals;
  GetFirstToReach::Reply reply;
  reply.Fb50 = {{.Uid = 3, .Name = "甲"}, {.Uid = 42, .Name = "我"}};
  reply.Fb80 = {{.Uid = 3, .Name = "甲"}};
  goals.parserAchievement(reply, 42);
  // Player 42 is in the Fb50 list, which belongs to goal 7. Fb80 has a reacher too, but another
  // player, so its goal stays unmarked.
  for (int goal = 1; goal <= AchievementLayerDataParser::kGoalCount; ++goal)
    EXPECT_EQ(goals.getIfAchievementByType(static_cast<Goal>(goal)), goal == 7) << goal;
  EXPECT_EQ(goals.getAchievementByTyep(Goal::ZHONGLIUDIZHU).size(), 2u);
  EXPECT_TRUE(goals.getAchievementByTyep(Goal::XUAIXIANBASHIJI).empty());
  EXPECT_EQ(joinRuns(AchievementLayerDataParser::DESC(Goal::XUEFUWUCHE)), "主角率先学会所有技能的前五名");
  EXPECT_EQ(AchievementLayerDataParser::DESC(Goal::XUEFUWUCHE)[1].color, TextColor::yellow);
}

}  // namespace
}  // namespace dusk::test
