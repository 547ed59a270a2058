/*
 * Walks through the town's boards by taps: the leaderboards, the hall of fame with its flowers,
 * and the goals reached first. What the screen shows is compared with the commands sent and with
 * the server's own records. Several tests go back to the hub, log in anew and open the same board
 * again, so that the second look shows what was stored. The rows are also measured, to see that
 * their columns stay apart.
 */
#include "engine/widget/Widget.h"
#include "journeys/BackpackJourney.h"
#include "rules/protocol/commands/Boards.h"
#include "rules/protocol/commands/Friends.h"
#include "server/model/Strength.h"
#include "server/world/FirstToReach.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

class BoardsJourney : public BackpackJourney {
 protected:
  // Each column of a row has a box of its own on the row's card, so that a long name or a large figure is set
  // smaller rather than run into its neighbour or off the card.
  static void expectColumnsApart(std::string_view row, std::initializer_list<std::string_view> columns) {
    const Rect card = node(fmt::format("{}/cellBg_Image", row)).worldRect();
    std::vector<std::pair<std::string_view, Rect>> boxes;
    for (const std::string_view column : columns) {
      boxes.emplace_back(column, node(fmt::format("{}/{}", row, column)).worldRect());
    }
    // Each box is checked against the card, then against the boxes after it, so a pair is compared
    // once. Only the horizontal extent counts.
    for (auto a = boxes.begin(); a != boxes.end(); ++a) {
      const Rect& box = a->second;
      EXPECT_TRUE(box.x >= card.x && box.right() <= card.right())
          << row << "/" << a->first << " leaves its card";
      for (auto b = a + 1; b != boxes.end(); ++b) {
        // Boxes that merely touch are accepted: for 10 to 50 and 50 to 90, the test 50 < 50 is
        // false, so they do not overlap.
        EXPECT_FALSE(box.x < b->second.right() && b->second.x < box.right())
            << row << ": " << a->first << " runs into " << b->first;
      }
    }
  }
  // The cast to a reference throws if the node is not a widget, so a wrong path cannot pass for a
  // disabled button.
  static bool available(std::string_view path) {
    const Node& button = node(path);
    return dynamic_cast<const Widget&>(button).isEnabled();
  }
};

TEST_F(BoardsJourney, ALeaderboardPagesPastThirtyAndShowsTheOwnLineThatTheServerKnows) {
  enterHub(30, [](server::Call&) {});
  tap("Button_rank");
  ASSERT_TRUE(sees("RankListLayer"));
  EXPECT_FALSE(available("left_Button"));
  // Five taps, from page 1 to page 6.
  for (int page = 2; page <= 6; ++page) tap("right_Button");
  EXPECT_EQ(text("pgaeIndexNum_Text"), "6");
  const auto fetched = sent(GetLeaderboard::kCommand);
  ASSERT_EQ(fetched.size(), 2u) << "the opening and one fetch of the next thirty";
  const auto next = wire::decode<GetLeaderboard>(fetched.back().request.p);
  EXPECT_EQ(next.Start, 31);
  EXPECT_EQ(next.End, 60);
  // Six rows to a page: the five pages before this one hold 5 * 6 = 30 places, so its first row is
  // 31. That is also where the second fetch had to start.
  EXPECT_EQ(text("rankInfoType1_Image/Cell1_Image/rankNum_AtlasLabel"), "31");
  EXPECT_TRUE(available("left_Button"));

  // The power board is fetched once, however often it is shown.
  tap("rank_ListView/rank_Button#2");
  // Another board opens at its first page, whatever page the last one was on.
  EXPECT_EQ(text("pgaeIndexNum_Text"), "1");
  const std::string ownRank = text("myRank_AtlasLabel");
  const std::string ownPower = text("myScore_AtlasLabel");
  tap("rank_ListView/rank_Button#1");
  tap("rank_ListView/rank_Button#2");
  // Two fetches for the first board and one for this one. Going away and back adds none.
  EXPECT_EQ(sent(GetLeaderboard::kCommand).size(), 3u);

  int power = 0;
  // Works out the strength from the stored account, independently of the reply that the board
  // displayed.
  edit([&](server::Call& call) { power = server::strengthOf(call.player(), call.tables).capa; });
  EXPECT_EQ(ownPower, std::to_string(power)) << "the server's own figure";

  tap("Button_return");
  expectSameAfterLogin();
  tap("Button_rank");
  tap("rank_ListView/rank_Button#2");
  // After a new login the board is fetched afresh, and the own line must come out the same.
  EXPECT_EQ(text("myRank_AtlasLabel"), ownRank);
  EXPECT_EQ(text("myScore_AtlasLabel"), ownPower);
}

TEST_F(BoardsJourney, AFlowerGivenFromTheHallOfFameChangesTheRowAtOnceAndOnTheServer) {
  enterHub(30, [](server::Call&) {});
  tap("Button_hallOfFame");
  ASSERT_TRUE(sees("HallOfFameLayer"));
  play("wait 3");  // every row has appeared
  EXPECT_EQ(text("FlowerNum_Text"), "5/5");
  const std::string cell = "right_Image/Cell4_Image/";
  // Read before the flower is given; the screen and the server's record are both measured against
  // it.
  const int before = std::stoi(text(cell + "flower_Text"));
  const std::string rank = text(cell + "rankNum_AtlasLabel");
  tap(cell + "given_Button");
  EXPECT_EQ(text(cell + "flower_Text"), std::to_string(before + 1));
  EXPECT_EQ(text(cell + "rankNum_AtlasLabel"), rank) << "the place stays as it was loaded";
  EXPECT_EQ(text("FlowerNum_Text"), "4/5");
  // The receiver's number is taken from the command that was sent, to find the matching record on
  // the server.
  const int receiver = wire::decode<GiveFlowers>(sent(GiveFlowers::kCommand).back().request.p).Uid;

  tap("Button_return");
  expectSameAfterLogin();
  int received = 0;
  edit([&](server::Call& call) { received = call.records().get<server::Flowers>(receiver).Received; });
  // The server's total equals the figure on the row, so the row did not merely count up on the
  // screen.
  EXPECT_EQ(received, before + 1);
  tap("Button_hallOfFame");
  // The flower given stays spent after a new login.
  EXPECT_EQ(text("FlowerNum_Text"), "4/5");
}

TEST_F(BoardsJourney, TheFirstToReachBoardMarksTheGoalsThatThePlayerReachedAmongTheFirstFive) {
  // One and a half million lies between goal 10, a million silver, and goal 11, so the first must
  // be marked and the second not.
  enterHub(30, [](server::Call& call) { call.player().user().Coin = 1'500'000; });
  tap("Button_chengju");
  ASSERT_TRUE(sees("AchievementLayer"));
  const auto marked = [this](int goal) {
    return sees(fmt::format("rank_ListView/goal_Button#{}/hadGet_Image", goal));
  };
  // The last goals lie below the fold of the list.
  EXPECT_FALSE(marked(10));
  tap("down_Button");
  tap("down_Button");
  EXPECT_TRUE(marked(10)) << "a million silver";
  EXPECT_FALSE(marked(11));
  tap("rank_ListView/goal_Button#10");
  const int uid = Data::getInstance().getUserData().UId;
  int place = 0;
  // The place is the position in the server's list counted from one, so the first entry gives 0 +
  // 1 = 1. That number also names the cell on the screen where the player must appear.
  edit([&](server::Call& call) {
    const auto& coin = call.town<server::FirstToReach>().Goals[static_cast<int>(server::Goal::Silver)];
    place = static_cast<int>(std::ranges::find(coin, uid, &server::Reacher::Uid) - coin.begin()) + 1;
  });
  ASSERT_LE(place, server::kFirstReachers);
  EXPECT_EQ(text(fmt::format("right_Image/Cell{}_Image/name_Text", place)),
            Data::getInstance().getPlayerName());

  tap("Button_return");
  expectSameAfterLogin();
  tap("Button_chengju");
  tap("down_Button");
  tap("down_Button");
  // The mark comes back after a new login, so it does not depend on what the game remembered.
  EXPECT_TRUE(marked(10));
}

// Nobody in a new town has cleared a stage of the hardest mode, so that board is empty.
TEST_F(BoardsJourney, AnEmptyBoardSaysSoAndAFullOneDoesNot) {
  enterHub(30, [](server::Call&) {});
  tap("Button_rank");
  EXPECT_TRUE(sees("Cell1_Image"));
  EXPECT_FALSE(sees("noRows_Text"));
  // The tab for this board lies further down the list, hence the two scrolls before it can be
  // tapped.
  play({"tap down_Button", "wait 1", "tap down_Button", "wait 1", "tap \"超难榜\"", "wait 2"});
  EXPECT_FALSE(sees("Cell1_Image"));
  EXPECT_TRUE(sees("noRows_Text"));
  tap("\"死亡榜\"");  // every seeded player has died
  play("wait 2");
  // Moving on from the empty board must bring the rows back and take the notice away.
  EXPECT_TRUE(sees("Cell1_Image"));
  EXPECT_FALSE(sees("noRows_Text"));
}

TEST_F(BoardsJourney, TheColumnsOfEveryBoardKeepToTheirOwnPlaceOnTheRow) {
  enterHub(30, [](server::Call&) {});
  tap("Button_rank");
  for (const int kind : {1, 2, 4}) {  // players by level and by power; weapons with their owners
    tap(fmt::format("rank_ListView/rank_Button#{}", kind));
    play("wait 3");
    // The six rows of the first page, each measured with the same four columns.
    for (int place = 1; place <= 6; ++place) {
      expectColumnsApart(fmt::format("Cell{}_Image", place),
                         {"name_Text", "lv_Text", "milPower_Text", "hp_Text"});
    }
  }
  tap("Button_return");
  tap("Button_hallOfFame");
  play("wait 3");
  for (int place = 1; place <= 6; ++place) {
    // These rows carry more columns, including the flower count and the box of the button for
    // giving one.
    expectColumnsApart(fmt::format("right_Image/Cell{}_Image", place),
                       {"name_Text", "lv_Text", "milPower_Text", "vip_Text", "flower_Text", "givenBg_Image"});
  }
}

}  // namespace
}  // namespace dusk::test
