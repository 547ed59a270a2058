/*
 * Reads the leaderboards, the flower ranking and the lists of first reachers, then changes a
 * player through edit() or a command and looks for the effect on the next read. Places count from
 * 1, and the boards are asked for 30 places at a time. For the first reachers the order matters:
 * the balance is raised, SyncHub is sent, and then the list is read.
 */
#include "rules/protocol/commands/Boards.h"

#include "rules/protocol/commands/Friends.h"
#include "rules/protocol/commands/Hub.h"
#include "server/model/Strength.h"
#include "server/world/FirstToReach.h"
#include "server/world/Town.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;

class BoardsTest : public ServerTest {
 protected:
  int townSize() {
    int size = 0;
    edit([&](Call& call) { size = static_cast<int>(server::town::players(call).size()); });
    return size;
  }
  // Asks for places 1 to 30, 31 to 60 and so on until a page comes back empty, which relies on a
  // start past the end being answered and not refused. A board of 45 rows takes three requests.
  std::vector<RankRow> wholeBoard(int kind) {
    std::vector<RankRow> rows;
    for (int start = 1;; start += 30) {
      const GetLeaderboard::Reply reply = send(GetLeaderboard{kind, start, start + 29});
      if (reply.List.empty()) return rows;
      rows.insert(rows.end(), reply.List.begin(), reply.List.end());
    }
  }
};

TEST_F(BoardsTest, EveryBoardPagesPastThirtyInOrderAndKnowsThePlayersOwnPlace) {
  // With 30 players or fewer the boards would fit on one page and paging would go untested.
  ASSERT_GT(townSize(), 30);
  for (int kind = 1; kind <= kBoardKinds; ++kind) {
    SCOPED_TRACE(kind);
    const std::vector<RankRow> rows = wholeBoard(kind);
    const GetLeaderboard::Reply first = send(GetLeaderboard{kind, 1, 30});
    // Stays 0 when the player is not on the board, and MyRank is expected to be 0 then as well.
    int own = 0;
    for (int place = 1; place <= std::ssize(rows); ++place) {
      const RankRow& row = rows[place - 1];
      EXPECT_EQ(row.Rank, place);
      if (row.Uid == uid()) own = place;
    }
    EXPECT_EQ(first.MyRank, own);
    // Places go down with the ranked value; the weapon boards rank the weapon's power.
    const auto valueOf = [&](const RankRow& row) {
      return kind >= 4 && kind <= 8 ? row.Capa : row.HpOrScore;
    };
    // Neighbours may tie, hence GE. Starting at 1 leaves a board with one row or none without
    // comparisons.
    for (std::size_t i = 1; i < rows.size(); ++i) {
      if (kind == 1)
        EXPECT_GE(rows[i - 1].Level, rows[i].Level);
      else if (kind == 2)
        EXPECT_GE(rows[i - 1].Capa, rows[i].Capa);
      else
        EXPECT_GE(valueOf(rows[i - 1]), valueOf(rows[i]));
    }
  }
  // The level and power boards hold everyone.
  EXPECT_EQ(std::ssize(wholeBoard(1)), townSize());
  EXPECT_EQ(std::ssize(wholeBoard(2)), townSize());
}

TEST_F(BoardsTest, ThePowerBoardReadsTheServersFigureAndALevelMovesThePlayerUp) {
  // The client claims an absurd power. The board must show what strengthOf works out from the
  // player's own state instead.
  send(SyncHub{.Capa = 999'999'999, .Hp = 999'999});
  int power = 0;
  edit([&](Call& call) { power = server::strengthOf(call.player(), call.tables).capa; });
  EXPECT_EQ(send(GetLeaderboard{2, 1, 30}).MyScore, power);

  const GetLeaderboard::Reply before = send(GetLeaderboard{1, 1, 30});
  const int top = before.List.front().Level;
  // This only ties with the leader's level, so the test asks for a better place than before and
  // not for the first.
  edit([&](Call& call) { call.player().raiseTo(kLeadHero, top); });
  const GetLeaderboard::Reply after = send(GetLeaderboard{1, 1, 30});
  EXPECT_LT(after.MyRank, before.MyRank);
  EXPECT_EQ(after.MyScore, top);
  // Guards the index below: the page holds places 1 to 30, and place n sits at n - 1.
  ASSERT_LE(after.MyRank, 30);
  EXPECT_EQ(after.List[after.MyRank - 1].Uid, uid());
}

TEST_F(BoardsTest, RefusesKindsAndPlacesOutsideTheBoards) {
  // In order: a kind below and one above the range, a place before the first, a start behind the
  // end, and a span that is far too long.
  for (const GetLeaderboard bad :
       {GetLeaderboard{0, 1, 30}, GetLeaderboard{12, 1, 30}, GetLeaderboard{1, 0, 30},
        GetLeaderboard{1, 31, 30}, GetLeaderboard{1, 1, 1'000'000}}) {
    EXPECT_TRUE(refusal(bad).has_value()) << bad.Ty << " " << bad.Start << " " << bad.End;
  }
  EXPECT_TRUE(refusal(GetFlowerRanks{-5, 30}).has_value());
}

TEST_F(BoardsTest, AGiftMovesTheReceiverOnTheHallOfFameAndSpendsTheFreeFlowers) {
  const GetFlowerRanks::Reply first = send(GetFlowerRanks{1, 30});
  ASSERT_EQ(first.List.size(), 30u);
  EXPECT_EQ(first.FreeFlowers, kFreeFlowersPerDay);
  const FlowerRankRow last = first.List.back();
  for (std::size_t i = 1; i < first.List.size(); ++i)
    EXPECT_GE(first.List[i - 1].Flowers, first.List[i].Flowers);

  const int lead = first.List.front().Flowers;
  // Silver for the flowers that go beyond the day's free ones.
  edit([&](Call& call) { call.player().user().Coin = 10'000'000; });
  // One flower more than the gap to the leader. If he has 100 and the last on the page 40, a gift
  // of 61 makes 101 and takes the first place.
  const GiveFlowers::Reply given = send(GiveFlowers{last.Uid, lead - last.Flowers + 1});
  EXPECT_EQ(given.Rank, 1);
  const GetFlowerRanks::Reply after = send(GetFlowerRanks{1, 30});
  EXPECT_EQ(after.List.front().Uid, last.Uid);
  EXPECT_EQ(after.List.front().Flowers, given.Score);
  EXPECT_EQ(after.FreeFlowers, 0);

  // One's own flowers make one's own line.
  send(GiveFlowers{uid(), lead + 50});
  // The receiver above now leads with lead + 1, so lead + 50 passes him. The exact score also
  // shows that the player began with no flowers.
  const GetFlowerRanks::Reply own = send(GetFlowerRanks{1, 30});
  EXPECT_EQ(own.MyRank, 1);
  EXPECT_EQ(own.MyScore, lead + 50);
  EXPECT_EQ(own.List.front().Uid, uid());
}

TEST_F(BoardsTest, TheFirstFiveToReachAGoalStayInTheOrderTheyReachedIt) {
  const GetFirstToReach::Reply before = send(GetFirstToReach{});
  const auto has = [&](const std::vector<FirstReacher>& list) {
    return std::ranges::count(list, uid(), &FirstReacher::Uid) > 0;
  };
  EXPECT_FALSE(has(before.Level));
  EXPECT_FALSE(has(before.Coin));
  // The coin list needs a free place, or the player could not enter it below.
  ASSERT_LT(before.Coin.size(), std::size_t{server::kFirstReachers});

  // Moves the clock on, so the time noted for the player is that of this step and not of the
  // start.
  now += 600;
  edit([](Call& call) { call.player().user().Coin = 2'000'000; });
  send(SyncHub{});
  const GetFirstToReach::Reply after = send(GetFirstToReach{});
  ASSERT_TRUE(has(after.Coin));
  EXPECT_EQ(after.Coin.back().Uid, uid());
  EXPECT_EQ(after.Coin.back().Time, now);
  EXPECT_FALSE(has(after.Gold));
  // Those before stay where they were, and spending the silver again takes no one off.
  EXPECT_TRUE(
      std::equal(before.Coin.begin(), before.Coin.end(), after.Coin.begin(),
                 [](const FirstReacher& one, const FirstReacher& other) { return one.Uid == other.Uid; }));
  edit([](Call& call) { call.player().user().Coin = 0; });
  EXPECT_TRUE(has(send(GetFirstToReach{}).Coin));

  // A full list takes no one else.
  edit([](Call& call) {
    // A reference is needed here, as the list is changed in place in the town's record.
    std::vector<server::Reacher>& gold =
        call.town<server::FirstToReach>().Goals[static_cast<int>(server::Goal::Gold)];
    gold.clear();
    // Fills the list to its limit with others and leaves the player out, so finding him afterwards
    // would mean that a full list had taken one more.
    for (const int other : server::town::players(call))
      if (other != call.uid() && std::ssize(gold) < server::kFirstReachers) gold.push_back({other, call.now});
    call.player().user().Gold = 50'000;
  });
  send(SyncHub{});
  EXPECT_FALSE(has(send(GetFirstToReach{}).Gold));
}

}  // namespace
}  // namespace dusk::test
