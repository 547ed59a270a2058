// The arena result, by touch: a fight against a copy ends on both sides' scores and goes back.

#include "BattleJourney.h"
#include "pilot/Arguments.h"
#include "pilot/Sight.h"
#include "player/OtherPlayMgr.h"
#include "server/world/ArenaFights.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

class ArenaResult : public BattleJourney {
 protected:
  // An arena battle against the pilot's sparring partner, whose challenge the server has on record.
  int enterChallenged() {
    arrive(30);
    play("battle 1 2");
    const int rival = OtherPlayMgr::getInstance().getPvpGameOverData()->otherData.Uid;
    editAccount([rival](server::Call& call) { call.record<server::ArenaStanding>().Pending = rival; });
    return rival;
  }
  static std::string text(std::string_view path) {
    const Node* found = pilot::findOnScreen(pilot::Arguments(path).target("a name"));
    return found ? pilot::textOf(*found) : "(" + std::string(path) + " is not on the screen)";
  }
};

TEST_F(ArenaResult, AWonFightShowsBothScoresCreditsTheGainOnceAndLeadsBack) {
  const int rival = enterChallenged();
  const int scoreBefore = Data::getInstance().getScoreNum();
  ASSERT_EQ(play("fight 300")["result"], wire::Value("win"));
  play("until cupEffect_ProjectNode");
  EXPECT_FALSE(sees("left_Button")) << "nothing to press before the reveal";
  play({"until left_Button 5", "wait 1"});
  const ReportArena::Reply scored = reply<ReportArena>();
  EXPECT_EQ(text("cell1_Image/afterScore_Text"), std::to_string(scored.RankScore));
  EXPECT_EQ(text("cell1_Image/calScore_Text"), "+" + std::to_string(scored.RankScore));
  EXPECT_EQ(text("cell1_Image/getScoreScore_Text"), std::to_string(scored.AddScore));
  EXPECT_EQ(text("cell2_Image/afterScore_Text"), std::to_string(scored.RivalRankScore));
  EXPECT_EQ(text("cell2_Image/name_Text"), "陪练");
  EXPECT_EQ(Data::getInstance().getScoreNum(), scoreBefore + scored.AddScore);

  play("tap left_Button");
  awaitHub();
  EXPECT_FALSE(OtherPlayMgr::getInstance().getPvpGameOverData()) << "the opponent is gone";
  EXPECT_EQ(Data::getInstance().getScoreNum(), scoreBefore + scored.AddScore) << "credited once";

  loginAgain();
  EXPECT_EQ(Data::getInstance().getScoreNum(), scoreBefore + scored.AddScore);
  editAccount([&](server::Call& call) {
    const auto& standing = call.record<server::ArenaStanding>();
    EXPECT_EQ(standing.scoreIn(call.calendar().season()), scored.RankScore);
    ASSERT_EQ(standing.Log.size(), 1u);
    EXPECT_EQ(standing.Log.back().Rival, rival);
  });
}

// A refused result leaves the player no screen to leave by: he is taken back and the opponent is forgotten.
TEST_F(ArenaResult, ARefusedResultLeadsBackAndForgetsTheOpponent) {
  arrive(30);
  play({"battle 1 2", "fight 300"});
  awaitHub();
  ASSERT_EQ(requests<ReportArena>().size(), 1u);
  EXPECT_FALSE(OtherPlayMgr::getInstance().getPvpGameOverData());
  EXPECT_TRUE(OtherPlayMgr::getInstance().getOtherHadWeaponList().empty());
}

}  // namespace
}  // namespace dusk::test
