// The rules of each game type, and the tasks that they serve.

#include "BattleJourney.h"
#include "battle/flow/GameController.h"
#include "battle/minigame/FlyingGoods.h"
#include "battle/minigame/Spawners.h"
#include "battle/task/TaskMgr.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "battle/world/Prop.h"
#include "battle/world/UIGame.h"
#include "player/PlayMgr.h"

namespace dusk::test {
namespace {

// Adds a view of the field, the running task and the spawner, for tests that check the rules
// inside a battle rather than its end.
class BattleGoals : public BattleJourney {
 protected:
  static int monsters() { return MonsterFactory::getInstance().getMonsterNum(); }
  static const RunningTask* task() { return TaskMgr::getInstance().getTask(); }

  // The spawner is expected as the controller's first child. The result is null if there are no
  // children or if the first is of another type.
  static const Spawner* spawner() {
    const auto children = GameController::current()->children();
    return children.empty() ? nullptr : dynamic_cast<Spawner*>(children.front());
  }

  // Keeps the hero alive while time passes.
  void endure(Seconds duration) {
    // The condition is false at each poll, so the wait lasts the full duration, and its side
    // effect refills the hero's health on the way.
    pilot().waitUntil(
        [] {
          hero().attr.setNowHp(hero().attr.getMaxHp());
          return false;
        },
        duration);
  }
};

TEST_F(BattleGoals, TheNextWaveWaitsForTheFieldToThinAndSupplyPointsRefill) {
  arrive();
  play("battle 1");
  endure(2);
  const int firstWave = monsters();
  // More than four are needed, as the loop below leaves exactly four: of nine monsters, numbers 4
  // to 8 die and 0 to 3 stay.
  ASSERT_GT(firstWave, 4);
  const auto field = MonsterFactory::getInstance().getMonsters();
  for (int i = 4; i < firstWave; ++i) field[i]->dead();
  endure(6);
  // Four survivors still hold the next wave back, even after six seconds.
  EXPECT_EQ(monsters(), 4);
  const SupplyPoint& supply = tools().map().getFoodObjects().at(0);
  EXPECT_FALSE(supply.prop);
  // With three left the field is thin enough, and both the wave and the supply follow within five
  // seconds.
  field[0]->dead();
  endure(5);
  EXPECT_GT(monsters(), 4);
  EXPECT_TRUE(supply.prop);
}

TEST_F(BattleGoals, TheKillGoalCountsAcrossReportsAndTheTaskIsCommittedOnSuccess) {
  arrive();
  play({"battle 1281", "wait 1"});
  // Kept now, because the task is gone once it has been committed.
  const int goal = task()->finish;
  killMonsters();
  // As when the backpack closes.
  tools().resetDataEquip();
  clearField();
  EXPECT_LT(tools().getBattleKillNum(), goal + 20);
  leaveByExit();
  // The first twenty kills were dropped from the battle's own count by the reset, but the task
  // still has them. With 30 kills after the reset, ZomdieNum is 30 and Current 50.
  EXPECT_EQ(requests<ReportTask>().at(0).Current, requests<ReportBattle>().at(0).ZomdieNum + 20);
  EXPECT_EQ(task(), nullptr);
  // The account stores the goal itself, even where the reported number went beyond it.
  editAccount([&](server::Call& call) { EXPECT_EQ(call.player().character().Tasks.at(0).Current, goal); });
}

TEST_F(BattleGoals, ALostBattleAddsToTheTaskUnlessTheServerRefuses) {
  arrive();
  // The first round adds its twenty kills. The second is refused, so the task stays at 20 instead
  // of reaching 40, though both rounds send a ReportTask.
  for (const bool refused : {false, true}) {
    play({"battle 1281", "wait 1"});
    killMonsters();
    if (refused) forgetBattle();
    pause();
    play("tap leave_Button");
    awaitHub();
    EXPECT_EQ(task()->current, 20);
  }
  EXPECT_EQ(requests<ReportTask>().size(), 2u);
}

TEST_F(BattleGoals, ClearingATasksStageIsReportedAtOnceAndStoresNoCampaignRecord) {
  arrive();
  play("battle 1286");
  ASSERT_EQ(task()->step, TaskCondition::KillAll);
  // Emptied beforehand, so that a record stored by this battle would show up in the check at the
  // end.
  PlayMgr::getInstance().setPointData({});
  clearField();
  play("wait 0.1");
  // The task is already committed while the hero is still on the field. Leaving afterwards must
  // not report it again.
  EXPECT_EQ(task(), nullptr);
  leaveByExit();
  EXPECT_EQ(requests<ReportTask>().size(), 1u);
  EXPECT_TRUE(PlayMgr::getInstance().PointList.value().empty());
}

TEST_F(BattleGoals, LeavingAWorldBossAfterItFellCountsAsAWin) {
  arrive(20);
  play("battle 1339 7");
  clearField();
  pause();
  // The same button gives up a battle that is still undecided; here the boss is dead, so the
  // report must say won.
  play("tap leave_Button");
  awaitHub();
  EXPECT_EQ(requests<ReportBattle>().at(0).IfWin, ReportBattle::kWon);
}

TEST_F(BattleGoals, GoodsComeEverFasterUpToALimitAndTheBombGoesOffAfterTwoMinutes) {
  arrive();
  play({"battle 1285", "wait 5"});
  // Samples at 5, 15, 25 and 35 seconds, in the middle of each step. The delay stops falling at 3,
  // while the speed still grows by 50.
  for (const auto& [delay, speed] : {std::pair(5, 300), {4, 350}, {3, 400}, {3, 450}}) {
    EXPECT_EQ(std::pair(spawner()->curDelay(), spawner()->curSpeed()), std::pair(delay, speed));
    play("wait 10");
  }
  // Those that were spared have left at the far wall.
  const auto flying = std::ranges::count_if(tools().getGameView()->children(), [](Node* node) {
    return dynamic_cast<FlyingGoods*>(node) != nullptr;
  });
  EXPECT_LT(flying, 25);
  // 5 + 40 + 74 = 119 seconds have passed, just short of the two minutes, so the battle must still
  // be on.
  play("wait 74");
  EXPECT_EQ(status(), GameStatus::Battle);
  awaitHub();
  EXPECT_EQ(requests<ReportBattle>().at(0).IfWin, ReportBattle::kLost);
}

TEST_F(BattleGoals, AShotCoinCountsADecoyDoesNotAndAMissileLosesTheBattle) {
  using enum FlyingGoods::Kind;
  arrive();
  play({"battle 1285", "wait 1"});
  // Takes the spawner away with the other children, so the goods added below are the ones to be
  // hit.
  GameController::current()->removeAllChildren();
  const auto shootAt = [this](FlyingGoods::Kind kind) {
    // The handle turns false when the goods are gone, which lets the waits below test it without
    // touching a deleted node.
    const Handle goods =
        &tools().getGameView()->add<FlyingGoods>(kind, item::kSilver, hero().inFront(250), 0);
    hero().answerDegree(0);
    hero().setAttacking(true);
    await([&] { return !goods || goods->isShot(); }, 2);
    hero().setAttacking(false);
    await([&] { return !goods; }, 5);
    play("wait 1");
  };
  // Three coins and one decoy give a count of 3.
  for (const auto kind : {Coin, Decoy, Coin, Coin}) shootAt(kind);
  EXPECT_EQ(TaskMgr::getInstance().getTaskPer(), 3);

  // A missile brings the hero down, and confirming the dialog revives him. Twice, to show that it
  // still works after a revival.
  for (int i = 0; i < 2; ++i) {
    shootAt(Missile);
    play({"tap confirm_Button", "wait 3"});
    EXPECT_TRUE(hero().isAlive());
  }
}

}  // namespace
}  // namespace dusk::test
