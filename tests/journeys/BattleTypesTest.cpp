// Every game type, won and lost by touch alone.

#include <fmt/format.h>

#include "BattleJourney.h"
#include "battle/task/TaskMgr.h"

namespace dusk::test {
namespace {

// One row of the table below. PrintTo supplies the name that becomes part of the test's name, so
// it has to consist of letters, digits or underscores.
struct Battle {
  const char* name;
  int stage;
  GameType type;

  friend void PrintTo(const Battle& battle, std::ostream* out) { *out << battle.name; }
};

class BattleTypes : public BattleJourney, public testing::WithParamInterface<Battle> {
 protected:
  // The level decides the outcome wanted: 30 for a win, 1 for a loss. The type is checked because
  // the later expectations depend on the right battle having started.
  void enter(int level) {
    arrive(level);
    play(fmt::format("battle {} {}", GetParam().stage, static_cast<int>(GetParam().type)));
    ASSERT_EQ(tools().gameType(), GetParam().type);
  }
};

TEST_P(BattleTypes, IsWon) {
  enter(30);
  // Noted before the fight, as a win clears the task. It decides whether one ReportTask is
  // expected or none.
  const bool hasTask = TaskMgr::getInstance().getTask() != nullptr;
  ASSERT_EQ(play("fight 400")["result"], wire::Value("win"));
  play({"until card3", "tap card3", "until Button_getReward", "tap Button_getReward"});
  awaitHub();
  EXPECT_EQ(requests<ReportBattle>().at(0).IfWin, ReportBattle::kWon);
  EXPECT_EQ(requests<ReportTask>().size(), hasTask ? 1u : 0u);
  EXPECT_EQ(TaskMgr::getInstance().getTask(), nullptr);
}

TEST_P(BattleTypes, IsLostByWhoeverStandsIdle) {
  enter(1);
  // An idle player loses in one of two ways: the hero falls and the revive dialog opens, or the
  // battle ends without it. The dialog is cancelled only if it is there.
  await([this] { return sees("ReLiveLayer") || status() != GameStatus::Battle; }, 400);
  if (sees("ReLiveLayer")) play("tap cancel_Button");
  awaitHub();
  ASSERT_EQ(requests<ReportBattle>().size(), 1u);
  EXPECT_EQ(requests<ReportBattle>().front().IfWin, ReportBattle::kLost);
}

// The empty first argument leaves the test names without a prefix.
INSTANTIATE_TEST_SUITE_P(, BattleTypes,
                         testing::Values(Battle{"Stage", 1, GameType::Stage},
                                         Battle{"KillTask", stage::kKillTask, GameType::KillTask},
                                         Battle{"BaseDefence", stage::kBaseDefence, GameType::BaseDefence},
                                         Battle{"MeteorRain", stage::kMeteorRain, GameType::MeteorRain},
                                         Battle{"FlyingGoods", stage::kFlyingGoods, GameType::FlyingGoods},
                                         Battle{"WorldBoss", 1339, GameType::WorldBoss}),
                         testing::PrintToStringParamName());

using Arena = BattleJourney;

TEST_F(Arena, IsFoughtToItsReportAndARefusalLeadsToTheHub) {
  arrive(20);
  play({"battle 1 2", "fight 300"});
  // The opponent is not one that the arena has offered.
  awaitHub();
  ASSERT_EQ(requests<ReportArena>().size(), 1u);
  EXPECT_GT(requests<ReportArena>().front().Uid, 0);
  // An arena fight has a report of its own and must not send the one for ordinary battles too.
  EXPECT_TRUE(sent(ReportBattle::kCommand).empty());
}

}  // namespace
}  // namespace dusk::test
