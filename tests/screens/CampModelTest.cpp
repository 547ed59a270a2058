/*
 * Covers the training camp's model: the player's trainings, whose flags are derived from one state
 * value, the instructor rows that arrive in blocks, and the arithmetic of the page buttons. The
 * paging check needs no parser object.
 */
#include <gmock/gmock.h>

#include "screens/camp/TrainingCampDataParser.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using Parser = TrainingCampDataParser;
using CampRanking = GameTest;

TEST(CampModel, TrainingsAreSortedAndTheirFlagsFollowTheirState) {
  Parser data;
  using enum TrainingState;
  // The records arrive out of order on purpose; the parser has to sort them.
  data.parserTaskArray({{.Id = 13, .TaskId = 3, .State = RewardWaits},
                        {.Id = 11, .TaskId = 1, .State = RewardTaken},
                        {.Id = 12, .TaskId = 2, .State = InProgress},
                        {.Id = 14, .TaskId = 4, .State = Offered}});
  std::vector<int> order;
  for (const CampTask& task : data.getTaskArray()) order.push_back(task.TaskId);
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));
  const CampTask& taken = *data.getTaskInfoById(11);
  // States build on each other: a reward taken implies that the training was accepted and
  // completed.
  EXPECT_TRUE(taken.IfAccept && taken.IfComplete && taken.IfGetAward);
  // The result is the record's Id, 12, and not its TaskId, 2.
  EXPECT_EQ(data.ifHadAcceptTaskBeford().id, 12);
  EXPECT_EQ(data.ifHadCompleteTaskBeford().id, 13);

  // Abandoning puts the new record in the old one's place.
  data.abandonTaskById(12, {.Id = 12, .TaskId = 2, .State = Offered});
  EXPECT_FALSE(data.getTaskInfoById(12)->IfAccept);
  EXPECT_FALSE(data.ifHadAcceptTaskBeford().found);
  EXPECT_EQ(data.getTaskArray()[1].Id, 12);
  EXPECT_EQ(data.getTaskInfoById(99), nullptr);
}

TEST_F(CampRanking, AnEmptyBlockAddsNothingAndOnlyPagesPastTheRowsHeldFetch) {
  Parser data;
  EXPECT_FALSE(data.parserTeacherInfoArray({}));
  std::vector<InstructorRow> rows(30);
  ASSERT_TRUE(data.parserTeacherInfoArray(rows));
  EXPECT_FALSE(data.checkIfNeedRequestRankData(6));
  // Thirty rows reach to the end of page 6, so page 7 is the first to need a request.
  EXPECT_TRUE(data.checkIfNeedRequestRankData(7));
  EXPECT_FALSE(data.parserTeacherInfoArray({}));
  EXPECT_EQ(data.getTeacherInfoArray().size(), 30u);
}

// After a removal the page may lie past the last one; next must not lead further on.
TEST(CampModel, TheListPagesStopAtTheLastPageOrBeyond) {
  struct Case {
    int page, rows;
    bool previous, next;
  };
  for (const Case& each : {Case{1, 0, false, false}, Case{1, 6, false, false}, Case{1, 7, false, true},
                           Case{2, 7, true, false}, Case{2, 6, true, false}, Case{3, 6, true, false}}) {
    // With six rows a page, 7 rows make two pages, so page 1 leads on. With 6 rows, page 2 already
    // lies past the end and may only lead back.
    const Parser::Paging paging = Parser::listPaging(each.page, each.rows, 6);
    EXPECT_EQ(paging.previous, each.previous) << each.page << " of " << each.rows;
    EXPECT_EQ(paging.next, each.next) << each.page << " of " << each.rows;
  }
}

}  // namespace
}  // namespace dusk::test
