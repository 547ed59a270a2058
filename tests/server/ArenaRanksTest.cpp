/*
 * Plays the arena through its commands and checks what a reported fight does to both standings,
 * the currency, the logs, the hub mark and the ranking pages. Commands are sent as the logged-in
 * player, while edit() reaches into the server's records to prepare a state or to read what no
 * reply shows. A report is taken only while a challenge is pending, so the tests call challenge()
 * before they send ReportArena. The last test sends no challenge itself and lets the seeded
 * players fight over simulated time.
 */
#include "rules/protocol/commands/ArenaRanks.h"
#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/commands/Hub.h"
#include "server/model/Activeness.h"
#include "server/storage/Store.h"
#include "server/world/ArenaFights.h"
#include "server/world/Town.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using server::Call;
namespace arena = server::arena;

class ArenaRanksTest : public ServerTest {
 protected:
  ArenaRanksTest() {
    edit([](Call& call) { call.player().raiseTo(kLeadHero, 30); });
  }
  // Keeps the first seeded player for whom the arena is open; 0 means that none was found.
  int aRival() {
    int rival = 0;
    edit([&](Call& call) {
      for (const int uid : call.store.rivals(call.world)) {
        if (rival == 0 && call.player(uid).hasOpened(OPEN_LEVEL_TAG::PVP)) rival = uid;
      }
    });
    return rival;
  }
  // Season is written together with Score, so that both standings belong to the calendar's current
  // season. Log and Fights stay as they are, which lets a test change the scores between two
  // fights and still count both.
  void setScores(int mine, int rival, int theirs) {
    edit([&](Call& call) {
      for (const auto& [uid, score] : {std::pair(call.uid(), mine), std::pair(rival, theirs)}) {
        auto& standing = call.records().get<server::ArenaStanding>(uid);
        standing.Season = call.calendar().season();
        standing.Score = score;
      }
    });
  }
  // Sets the mark that ChallengeRival would leave, without needing a match or using up one of the
  // day's challenges.
  void challenge(int rival) {
    edit([&](Call& call) { call.record<server::ArenaStanding>().Pending = rival; });
  }
  int points() {
    int points = 0;
    edit([&](Call& call) { points = server::activenessPoints(call); });
    return points;
  }
  // User.Score is the currency that fights pay out; the ranking score is ArenaStanding::Score, a
  // different number.
  int currency() { return character().User.Score; }
};

TEST(ArenaRating, TheWinnerTakesMoreTheLessLikelyHisWin) {
  struct Case {
    int winner, loser, taken;
  };
  // The values fit an Elo rating with factor 32 and scale 400, rounded: 1000 over 1400 has a
  // chance of 1/11, so the win takes 32 * 10/11 = 29, and the reverse takes 32/11 = 3. For 3000
  // over 0 the formula rounds to nothing, yet a win still takes 1.
  for (const Case& one : {Case{1000, 1000, 16}, Case{1000, 1400, 29}, Case{1400, 1000, 3}, Case{0, 2000, 32},
                          Case{3000, 0, 1}}) {
    EXPECT_EQ(arena::ratingChange(one.winner, one.loser), one.taken) << one.winner << " over " << one.loser;
  }
}

TEST_F(ArenaRanksTest, AResultIsScoredOnceForBothSidesAndLogged) {
  const int rival = aRival();
  setScores(1000, rival, 1000);
  EXPECT_EQ(refusal(ReportArena{rival, 1}), ErrorCode::NoChallengeToReport) << "no challenge was made";

  const int activeness = points();
  challenge(rival);
  const int before = currency();
  const ReportArena::Reply won = send(ReportArena{rival, 1});
  // Equal scores move 16 points. The bonus goes to the winner on top and is not taken from the
  // rival, so the two changes do not add up to zero.
  EXPECT_EQ(won.RankScore, 1000 + 16 + arena::kWinBonus);
  EXPECT_EQ(won.RivalRankScore, 1000 - 16);
  EXPECT_EQ(won.AddScore, arena::kWinPrize);
  EXPECT_EQ(currency(), before + arena::kWinPrize);
  // The first report used up the pending challenge, so repeating it is refused and pays nothing.
  EXPECT_EQ(refusal(ReportArena{rival, 1}), ErrorCode::NoChallengeToReport) << "a second result";
  EXPECT_EQ(currency(), before + arena::kWinPrize);

  // A loss costs the loser no more than he has, and still earns a little currency.
  setScores(10, rival, 10);
  challenge(rival);
  const ReportArena::Reply lost = send(ReportArena{rival, 2});
  // Equal scores would cost 16, but he has only 10, so he stops at 0 and the log below records
  // -10, the change that really happened.
  EXPECT_EQ(lost.RankScore, 0);
  EXPECT_EQ(lost.AddScore, arena::kLossPrize);

  const auto records = send(GetArenaRecords{}).List;
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].Result, ArenaRecordRow::kLost) << "newest first";
  EXPECT_EQ(records[0].GetScore, -10);
  EXPECT_EQ(records[1].Result, 1);
  EXPECT_EQ(records[1].GetScore, 16 + arena::kWinBonus);
  EXPECT_EQ(records[1].Ty, 0);
  edit([&](Call& call) {
    const auto& theirs = call.records().get<server::ArenaStanding>(rival);
    ASSERT_EQ(theirs.Log.size(), 2u);
    // The stored log grows at its end, so back() is the second fight, while the reply above lists
    // the newest first. The rival was the one challenged, and he won because the player reported a
    // loss.
    EXPECT_EQ(theirs.Log.back().Challenged, 1);
    EXPECT_EQ(theirs.Log.back().Won, 1);
    EXPECT_EQ(theirs.Fights, 2);
  });
  EXPECT_EQ(points(), activeness + 15) << "two arena fights fill their row of the day's activeness";
}

TEST_F(ArenaRanksTest, AChallengeFromAnotherLightsTheKeepersMarkUntilTheRecordsAreRead) {
  const int rival = aRival();
  setScores(1000, rival, 1000);
  challenge(rival);
  send(ReportArena{rival, 1});
  EXPECT_EQ(send(SyncHub{}).ArenaState, 0) << "one's own challenge";

  edit([&](Call& call) {
    // Written as if another player had challenged and lost; Challenged = 1 is what sets it apart
    // from the player's own fight above.
    call.record<server::ArenaStanding>().Log.push_back(
        {.Challenged = 1, .Rival = rival, .Won = 0, .Change = -5, .Time = call.now + 1});
  });
  EXPECT_EQ(send(SyncHub{}).ArenaState, 1);
  EXPECT_EQ(send(SyncHub{}).ArenaState, 1) << "until the records are read";
  send(GetArenaRecords{});
  EXPECT_EQ(send(SyncHub{}).ArenaState, 0);
}

TEST_F(ArenaRanksTest, RanksArePagedByScoreWithTheOwnPlace) {
  const int rival = aRival();
  // Scores far above those of the seeded players fix the first two places, whatever the town has
  // done.
  setScores(1'000'000, rival, 999'999);
  const GetArenaRanks::Reply first = send(GetArenaRanks{1, 25});
  ASSERT_EQ(first.List.size(), 25u);
  EXPECT_EQ(first.MyRank, 1);
  EXPECT_EQ(first.Score, 1'000'000);
  EXPECT_EQ(first.List[0].Uid, uid());
  EXPECT_EQ(first.List[1].Uid, rival);
  EXPECT_EQ(first.List[1].ScoreAward, 1000 - 150) << "the season prize of place 2";
  // Neighbours may have equal scores, hence GE, but their ranks still count on without a gap.
  for (std::size_t n = 1; n < first.List.size(); ++n) {
    EXPECT_EQ(first.List[n].Rank, static_cast<int>(n) + 1);
    EXPECT_GE(first.List[n - 1].RankScore, first.List[n].RankScore);
  }

  const GetArenaRanks::Reply next = send(GetArenaRanks{26, 50});
  ASSERT_FALSE(next.List.empty());
  EXPECT_EQ(next.List.front().Rank, 26);
  // A page beyond the last place is an empty answer, not a refusal.
  EXPECT_TRUE(send(GetArenaRanks{5000, 5024}).List.empty());
  // Refused are a start below 1, an end before the start and a span of 101 places. The page from
  // 5000 to 5024 was accepted, so the width is limited and not the last place.
  for (const GetArenaRanks bad : {GetArenaRanks{0, 10}, GetArenaRanks{10, 9}, GetArenaRanks{1, 101}}) {
    EXPECT_EQ(refusal(bad), ErrorCode::RanksOutOfRange);
  }
}

// The seeded players challenge each other and the player, and report their fights on a later turn.
TEST_F(ArenaRanksTest, TheTownFightsInTheArena) {
  // One of them has been matched with the player, and may challenge him at any turn.
  const int rival = aRival();
  setScores(800, rival, 800);
  edit([&](Call& call) { call.records().get<server::ArenaStanding>(rival).Rival = call.uid(); });
  // Three days pass in 72 steps of an hour, since a challenge made on one turn is reported only on
  // a later one.
  for (int hour = 0; hour < 24 * 3; ++hour) letTownCatchUp(3600);
  int fights = 0;
  int challengedMe = 0;
  edit([&](Call& call) {
    for (const int uid : call.store.rivals(call.world))
      fights += call.records().get<server::ArenaStanding>(uid).Fights;
    for (const auto& fight : call.record<server::ArenaStanding>().Log) challengedMe += fight.Challenged;
  });
  EXPECT_GT(fights, 20);
  EXPECT_GT(challengedMe, 0) << "nobody challenged the player";
  // The player has started no fight, so his records hold just the fights in which he was
  // challenged.
  EXPECT_EQ(send(GetArenaRecords{}).List.size(), static_cast<std::size_t>(challengedMe));
}

}  // namespace
}  // namespace dusk::test
