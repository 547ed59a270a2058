// The arena by touch: matching, re-matching, buying challenges and a challenge fought to its report, each
// checked against the server after logging in again.

#include "journeys/ArenaJourney.h"

namespace dusk::test {
namespace {

TEST_F(ArenaJourney, MatchRematchAndBuyChallengesAsTheServerCharges) {
  enter();
  openArena();
  EXPECT_EQ(text("militaryExploits2_Text"), "？");
  EXPECT_FALSE(sees("pk_Button"));
  EXPECT_EQ(text("Challenge_Text"), std::to_string(kDailyChallenges));

  tap("match_Button");
  const ArenaRival first = reply<MatchRival>().Rival.value();
  EXPECT_EQ(text("name2_Text"), first.Name);
  EXPECT_EQ(text("Milpower2_Text"), std::to_string(first.Capa));
  EXPECT_TRUE(sees("pk_Button"));
  EXPECT_FALSE(sees("match_Button"));
  EXPECT_EQ(shownUser().Coin, 10'000) << "the first match is free";

  tap("reMatch_Button");
  confirm();
  const ArenaRival second = reply<MatchRival>().Rival.value();
  EXPECT_NE(second.Uid, first.Uid);
  EXPECT_EQ(text("name2_Text"), second.Name);
  EXPECT_EQ(shownUser().Coin, 10'000 - kRematchSilver);

  tap("add_Button");
  confirm();
  EXPECT_EQ(text("Challenge_Text"), std::to_string(kDailyChallenges + kChallengePackSize));
  EXPECT_EQ(shownUser().Gold, 100 - kChallengePackGold);

  play({"tap Button_return", "wait 1"});
  loginAgain();
  EXPECT_EQ(shownUser().Coin, serverUser().Coin);
  EXPECT_EQ(shownUser().Gold, serverUser().Gold);
  EXPECT_EQ(serverUser().Coin, 10'000 - kRematchSilver);
  openArena();
  EXPECT_EQ(text("name2_Text"), second.Name) << "the rival is kept";
  EXPECT_EQ(text("Challenge_Text"), std::to_string(kDailyChallenges + kChallengePackSize));
  EXPECT_EQ(standing().Rival, second.Uid);
}

TEST_F(ArenaJourney, ARefusedRematchShowsTheRivalAgain) {
  enter();
  openArena();
  tap("match_Button");
  const ArenaRival rival = reply<MatchRival>().Rival.value();
  ASSERT_TRUE(sees("rivalFigure"));
  // The server knows the silver better than the screen does.
  editAccount([](server::Call& call) { call.player().user().Coin = 0; });
  tap("reMatch_Button");
  confirm();
  EXPECT_EQ(sent(MatchRival::kCommand).back().reply->error(), ErrorCode::SilverShort);
  EXPECT_TRUE(sees("rivalFigure"));
  EXPECT_EQ(text("name2_Text"), rival.Name);
  EXPECT_TRUE(sees("pk_Button"));

  play({"tap Button_return", "wait 1"});
  loginAgain();
  EXPECT_EQ(shownUser().Coin, 0);
  openArena();
  EXPECT_EQ(text("name2_Text"), rival.Name) << "the refused match changed nothing";
}

// 499 silver do not pay for a re-match: the screen says so and asks nothing.
TEST_F(ArenaJourney, ARematchShortOfSilverIsNotSent) {
  enter(kRematchSilver - 1);
  openArena();
  tap("match_Button");
  play({"tap reMatch_Button", "until confirm_Button 5", "tap confirm_Button", "wait 0.3"});
  EXPECT_TRUE(sees("\"消耗银币不足！\""));
  EXPECT_EQ(sent(MatchRival::kCommand).size(), 1u);
  EXPECT_TRUE(sees("rivalFigure"));
}

// A match that finds nobody must not leave a challenge on offer: there is nobody to send it against.
TEST_F(ArenaJourney, AMatchThatFindsNobodyGoesBackToMatching) {
  useFaultyNetwork();
  enter();
  openArena();
  tap("match_Button");
  ASSERT_TRUE(sees("pk_Button"));
  network->replaceReply(ReplyEnvelope::success(wire::Value::Object{{"Rival", 0}, {"Coin", 9'500}}).toBody());
  tap("reMatch_Button");
  confirm();
  EXPECT_EQ(text("militaryExploits2_Text"), "？");
  EXPECT_FALSE(sees("name2_Text"));
  EXPECT_FALSE(sees("pk_Button"));
  EXPECT_TRUE(sees("match_Button"));
  EXPECT_TRUE(sees("noPeople_Image"));
  EXPECT_FALSE(sees("rivalFigure"));

  // The server did find a rival; the next opening shows him.
  const int kept = standing().Rival;
  play({"tap Button_return", "wait 1"});
  loginAgain();
  EXPECT_EQ(shownUser().Coin, serverUser().Coin);
  openArena();
  EXPECT_TRUE(sees("pk_Button"));
  EXPECT_EQ(kept, reply<GetArena>().Rival.value().Uid);
}

TEST_F(ArenaJourney, AChallengeIsFoughtAgainstTheRivalsCopyToItsReport) {
  enter();
  openArena();
  tap("match_Button");
  const ArenaRival rival = reply<MatchRival>().Rival.value();
  tap("pk_Button");
  ASSERT_EQ(requests<ChallengeRival>().size(), 1u);
  EXPECT_EQ(requests<ChallengeRival>().front().Uid, rival.Uid);
  await([] { return status() == GameStatus::Battle && tools().getHero() != nullptr; }, 30);
  EXPECT_EQ(tools().gameType(), GameType::Arena);
  const int stage = tools().getGameData()->CopyId;
  EXPECT_GE(stage, 1);
  EXPECT_LE(stage, 145);

  play("fight 400");
  await([this] { return status() == GameStatus::Hub || sees("left_Button"); }, 60);
  ASSERT_EQ(requests<ReportArena>().size(), 1u);
  EXPECT_EQ(requests<ReportArena>().front().Uid, rival.Uid);
  if (status() != GameStatus::Hub) {
    tap("left_Button");
    awaitHub();
  }
  // Back from the battle, the hub opens the arena again.
  await([this] { return sees("PvpLayer"); }, 10);
  await([this] { return sees("pk_Button"); }, 10);
  EXPECT_EQ(text("Challenge_Text"), std::to_string(kDailyChallenges - 1));

  loginAgain();
  openArena();
  EXPECT_EQ(text("Challenge_Text"), std::to_string(kDailyChallenges - 1));
  EXPECT_EQ(standing().Challenges.Count, 1);
}

}  // namespace
}  // namespace dusk::test
