#include "core/config/Screen.h"
#include "screens/pvp/PvpGameOverLayer.h"
#include "screens/pvp/PvpLayerDataParser.h"
#include "server/dispatch/Call.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

using ArenaRanksModel = GameTest;

std::vector<ArenaRankRow> ranks(int first, int count) {
  std::vector<ArenaRankRow> rows;
  for (int rank = first; rank < first + count; ++rank) rows.push_back({.Rank = rank, .Uid = 100 + rank});
  return rows;
}

TEST_F(ArenaRanksModel, RanksAppendInOrderAndAnEmptyFetchIsToasted) {
  PvpLayerDataParser data;
  EXPECT_TRUE(data.checkIfNeedRequestRankData(1)) << "nothing is loaded";
  EXPECT_FALSE(data.parserRankDataArray({}));
  EXPECT_EQ(toast(), "没有数据了");
  EXPECT_TRUE(data.checkIfNeedRequestRankData(1));

  EXPECT_TRUE(data.parserRankDataArray(ranks(1, 25)));
  EXPECT_FALSE(data.checkIfNeedRequestRankData(5));
  EXPECT_TRUE(data.checkIfNeedRequestRankData(6));
  EXPECT_TRUE(data.parserRankDataArray(ranks(26, 3)));
  ASSERT_EQ(data.getRankDataArray().size(), 28u);
  EXPECT_EQ(data.getRankDataArray()[25].Rank, 26);
  EXPECT_FALSE(data.checkIfNeedRequestRankData(6));

  data.destoryInstance();
  EXPECT_TRUE(data.getRankDataArray().empty());
}

TEST_F(ArenaRanksModel, RecordsAreKeptNewestFirst) {
  PvpLayerDataParser data;
  data.parserRecordDataArray({{.RivalName = "old", .Ctime = 100},
                              {.RivalName = "newest", .Ctime = 300},
                              {.RivalName = "middle", .Ctime = 200}});
  std::vector<std::string> order;
  for (const ArenaRecordRow& row : data.getRecordArray()) order.push_back(row.RivalName);
  EXPECT_EQ(order, (std::vector<std::string>{"newest", "middle", "old"}));
}

TEST(ArenaResult, AChangeOfNoneIsAGainAndALossShowsItsSign) {
  struct Case {
    int before, after;
    const char* text;
    bool up;
  };
  for (const Case& one : {Case{1000, 1000, "+0", true}, Case{1000, 1024, "+24", true},
                          Case{1012, 1000, "-12", false}, Case{5, 0, "-5", false}}) {
    const PvpGameOverLayer::Change change = PvpGameOverLayer::changeOf(one.before, one.after);
    EXPECT_EQ(change.text, one.text);
    EXPECT_EQ(change.up, one.up);
  }
}

// The result is laid out on the design area in the middle of any window: a taller one must not pull its
// heading and its button apart.
TEST_F(ArenaRanksModel, TheResultKeepsItsHeadingCardsAndButtonTogether) {
  const auto spread = [this](Size window) {
    Screen::setAutoScale(window);
    auto& result = scene().add<PvpGameOverLayer>(ReportArena::Reply{});
    const Rect cards = result.findByName("blackBg_Image")->worldRect();
    const Rect button = result.findByName("left_Button")->worldRect();
    const float middle = Screen::height() / 2;
    result.removeFromParent();
    return std::pair{cards.y - button.top(), cards.center().y - middle};
  };
  const auto [gap, offCentre] = spread({960, 640});
  for (const Size window : {Size{1136, 640}, Size{1024, 768}}) {
    const auto [otherGap, otherOffCentre] = spread(window);
    EXPECT_FLOAT_EQ(otherGap, gap) << window.width << "x" << window.height;
    EXPECT_FLOAT_EQ(otherOffCentre, offCentre) << window.width << "x" << window.height;
  }
  Screen::setAutoScale(Screen::kDesignSize);
}

// The result credits the score currency that the fight earned once, whenever the server's own total comes
// in around it. The server counted the gain before it answered the result, so a total that it sends after
// that answer holds the gain already, even one that arrives before the cards are filled.
TEST_F(ArenaRanksModel, TheGainIsCreditedOnceWhereverARefreshFallsAroundTheCards) {
  constexpr int kBefore = 300;
  constexpr int kGain = 25;
  enum class Refresh { None, BeforeTheCards, AfterTheCards };
  for (const Refresh refresh : {Refresh::None, Refresh::BeforeTheCards, Refresh::AfterTheCards}) {
    login();
    data().userList.Score = kBefore;
    editAccount([](server::Call& call) { call.player().user().Score = kBefore + kGain; });
    // Asked for in the frame of the result's answer: its own answer comes with the next frame.
    if (refresh == Refresh::BeforeTheCards) data().getUserHttp();
    scene().add<PvpGameOverLayer>(
        ReportArena::Reply{.RankScore = 1010, .RivalRankScore = 990, .AddScore = kGain});
    wait(0.5);
    if (refresh == Refresh::AfterTheCards) data().getUserHttp();
    awaitReplies();
    EXPECT_EQ(data().getScoreNum(), kBefore + kGain) << static_cast<int>(refresh);
  }
  // No gain leaves the score as it was.
  login();
  data().userList.Score = kBefore;
  scene().add<PvpGameOverLayer>(ReportArena::Reply{.RankScore = 990, .RivalRankScore = 1010, .AddScore = 0});
  wait(0.5);
  EXPECT_EQ(data().getScoreNum(), kBefore);
}

}  // namespace
}  // namespace dusk::test
