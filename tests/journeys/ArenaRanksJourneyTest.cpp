// The arena's result, ranks, records and seasons by touch, each checked against the server after logging in
// again.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "journeys/ArenaJourney.h"
#include "player/OtherPlayMgr.h"
#include "rules/protocol/commands/ArenaRanks.h"
#include "rules/protocol/commands/Mail.h"
#include "server/Server.h"
#include "server/model/Titles.h"
#include "server/storage/Store.h"
#include "server/world/Scheduler.h"

namespace dusk::test {
namespace {

// The season title of the first place.
constexpr int kFirstPlaceTitle = 30;

class ArenaRanksJourney : public ArenaJourney {
 protected:
  void setSeasonScore(int score) {
    editAccount([score](server::Call& call) {
      auto& standing = call.record<server::ArenaStanding>();
      standing.Season = call.calendar().season();
      standing.Score = score;
    });
  }
  // The battle that a challenge began, fought to its result screen; answers the server's scores.
  ReportArena::Reply fightToTheResult() {
    await([] { return status() == GameStatus::Battle && tools().getHero() != nullptr; }, 30);
    play("fight 400");
    play({"until cupEffect_ProjectNode 60", "until left_Button 10", "wait 1"});
    return reply<ReportArena>();
  }
  // Leaves the result; the hub opens the arena again.
  void backToTheArena() {
    tap("left_Button");
    awaitHub();
    await([this] { return sees("PvpLayer") && (sees("match_Button") || sees("pk_Button")); }, 20);
  }
  // The clock only moves on: a town's closed season never opens again.
  void moveToHoursBeforeTheSeasonEnds(int hours) {
    const std::int64_t now = pilot().game().server()->now();
    const std::int64_t end = server::Calendar(now).endOfWeek();
    play(fmt::format("clock +{}h", std::max<std::int64_t>(0, (end - now) / 3600 - hours)));
  }
  void openTab(const char* tab) { play({std::string("tap ") + tab, "wait 2"}); }
  // Waits, on the real clock, until the town has done what the server holds true.
  void awaitTown(const std::function<bool(server::Call&)>& done) {
    for (int tries = 0; tries < 600; ++tries) {
      bool met = false;
      editAccount([&](server::Call& call) { met = done(call); });
      if (met) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    FAIL() << "the town never got there";
  }
};

TEST_F(ArenaRanksJourney, AFightEndsOnBothScoresAndTheArenaShowsTheNewScoreAndTheRecord) {
  enter();
  setSeasonScore(1200);
  openArena();
  tap("match_Button");
  const ArenaRival rival = reply<MatchRival>().Rival.value();
  const int currencyBefore = shownUser().Score;
  tap("pk_Button");
  const ReportArena::Reply scored = fightToTheResult();
  EXPECT_EQ(text("cell1_Image/befordScore_Text"), "1200");
  EXPECT_EQ(text("cell1_Image/afterScore_Text"), std::to_string(scored.RankScore));
  const int change = scored.RankScore - 1200;
  EXPECT_EQ(text("cell1_Image/calScore_Text"), (change >= 0 ? "+" : "") + std::to_string(change));
  EXPECT_EQ(text("cell2_Image/name_Text"), rival.Name);
  EXPECT_EQ(text("cell2_Image/befordScore_Text"), std::to_string(rival.RankScore));
  EXPECT_EQ(text("cell2_Image/afterScore_Text"), std::to_string(scored.RivalRankScore));
  EXPECT_EQ(text("cell1_Image/getScoreScore_Text"), std::to_string(scored.AddScore));
  EXPECT_EQ(shownUser().Score, currencyBefore + scored.AddScore);

  backToTheArena();
  EXPECT_EQ(text("militaryExploits1_Text"), std::to_string(scored.RankScore));
  openTab("record_Image");
  EXPECT_TRUE(sees("\"你挑战了\""));
  EXPECT_TRUE(sees("\"" + rival.Name + "\""));

  play({"tap Button_return", "wait 1"});
  loginAgain();
  EXPECT_EQ(shownUser().Score, serverUser().Score);
  EXPECT_EQ(serverUser().Score, currencyBefore + scored.AddScore) << "credited once";
  const server::ArenaStanding kept = standing();
  EXPECT_EQ(kept.Score, scored.RankScore);
  EXPECT_EQ(kept.Pending, 0);
  ASSERT_FALSE(kept.Log.empty());
  EXPECT_EQ(kept.Log.back().Rival, rival.Uid);
  openArena();
  EXPECT_EQ(text("militaryExploits1_Text"), std::to_string(scored.RankScore));
}

TEST_F(ArenaRanksJourney, TheRanksPageAndChallengeOneOfTheFirstTenButNotOneself) {
  enter();
  setSeasonScore(100'000);  // the first place
  openArena();
  openTab("rank_Image");
  const GetArenaRanks::Reply first = reply<GetArenaRanks>();
  ASSERT_EQ(first.List.size(), 25u);
  EXPECT_EQ(first.MyRank, 1);
  EXPECT_EQ(text("myRank_AtlasLabel"), "1");
  EXPECT_EQ(text("cell2_Image/name_Text"), first.List[1].Name);

  // The own row refuses at once.
  tap("cell1_Image/challenge_Button");
  EXPECT_TRUE(sent(ChallengeRival::kCommand).empty());

  // Pages 2 and 3 are loaded; page 3 has the eleventh place, which cannot be challenged from here.
  tap("right_Button");
  tap("right_Button");
  EXPECT_EQ(text("pgaeIndexNum_Text"), "3");
  EXPECT_EQ(text("cell1_Image/rankNum_AtlasLabel"), "11");
  EXPECT_FALSE(sees("cell1_Image/challenge_Button"));
  EXPECT_EQ(sent(GetArenaRanks::kCommand).size(), 1u);
  tap("left_Button");
  tap("left_Button");

  const ArenaRankRow& second = first.List[1];
  tap("cell2_Image/challenge_Button");
  ASSERT_EQ(requests<ChallengeRival>().size(), 1u);
  EXPECT_EQ(requests<ChallengeRival>().front().Uid, second.Uid);
  fightToTheResult();
  EXPECT_EQ(text("cell2_Image/name_Text"), second.Name);
  backToTheArena();

  loginAgain();
  const server::ArenaStanding kept = standing();
  ASSERT_FALSE(kept.Log.empty());
  EXPECT_EQ(kept.Log.back().Rival, second.Uid);
  EXPECT_EQ(kept.Challenges.Count, 1);
}

TEST_F(ArenaRanksJourney, TheSeasonEndsWithItsMailAndTitle) {
  enter();
  moveToHoursBeforeTheSeasonEnds(1);
  setSeasonScore(100'000);
  play("clock +3h");
  awaitTown([](server::Call& call) { return call.record<server::TitleRecord>().SeasonRank == 1; });
  play("wait 2");
  tap("Button_mail");
  EXPECT_TRUE(sees("\"竞技场赛季奖励\""));
  play({"tap Button_return", "wait 1"});
  // The hub tells of the title that the place brought.
  play("until \"获得称号\" 10");
  editAccount([](server::Call& call) {
    EXPECT_THAT(call.record<server::TitleRecord>().Announced, testing::Contains(kFirstPlaceTitle));
  });

  loginAgain();
  editAccount([](server::Call& call) {
    const TitleRow& first = call.tables.Title.at(kFirstPlaceTitle);
    EXPECT_EQ(first.Name, "独孤求败");
    EXPECT_TRUE(server::stateOfTitle(call, first).State) << "the first place's title is his for a while";
  });
}

TEST_F(ArenaRanksJourney, TheTownsChallengesShowInTheRecords) {
  enter();
  const int me = shownUser().UId;
  // A seeded player whose match found the player, and who may challenge him at any turn of his.
  const auto matchSomeone = [me](server::Call& call) {
    for (const int uid : call.store.rivals(call.world)) {
      if (!call.player(uid).hasOpened(OPEN_LEVEL_TAG::PVP)) continue;
      auto& standing = call.records().get<server::ArenaStanding>(uid);
      if (standing.Pending == 0) standing.Rival = me;
      return;
    }
  };
  const auto challengedMe = [](server::Call& call) {
    const auto& log = call.record<server::ArenaStanding>().Log;
    return std::ranges::any_of(log, [](const server::ArenaFight& fight) { return fight.Challenged == 1; });
  };
  // A fight begun at one of his turns is reported at a later one, which may be days away.
  for (int quarter = 0; quarter < 40; ++quarter) {
    bool done = false;
    editAccount([&](server::Call& call) {
      done = challengedMe(call);
      matchSomeone(call);
    });
    if (done) break;
    play("clock +6h");
    const std::int64_t now = pilot().game().server()->now();
    awaitTown([now](server::Call& call) { return call.town<server::TownClock>().Done >= now - 60; });
  }
  awaitTown(challengedMe);
  openArena();
  openTab("record_Image");
  EXPECT_TRUE(sees("\"挑战了你\""));

  play({"tap Button_return", "wait 1"});
  loginAgain();
  openArena();
  openTab("record_Image");
  const auto records = reply<GetArenaRecords>().List;
  EXPECT_EQ(records.size(), standing().Log.size());
  EXPECT_TRUE(sees("\"挑战了你\""));
}

// A refused result leaves no screen to leave the battle by: the player is taken back, and the opponent's
// goods do not pile up for the next fight.
TEST_F(ArenaRanksJourney, ARefusedResultLeadsBackAndForgetsTheOpponent) {
  arrive(30);
  play({"battle 1 2", "fight 300"});  // against an opponent whom no challenge began
  awaitHub();
  ASSERT_EQ(requests<ReportArena>().size(), 1u);
  EXPECT_EQ(sent(ReportArena::kCommand).back().reply->error(), ErrorCode::NoChallengeToReport);
  EXPECT_FALSE(OtherPlayMgr::getInstance().getPvpGameOverData());
  EXPECT_TRUE(OtherPlayMgr::getInstance().getOtherHadWeaponList().empty());
}

}  // namespace
}  // namespace dusk::test
