/*
 * Logs in to a real server and checks that the player model follows what the server holds. The
 * server's account is edited directly, and the model sees the change only after a login, a request
 * or an update passed to it. Replies have to be awaited before the model is read.
 */
#include <gmock/gmock.h>

#include "core/state/Tables.h"
#include "player/DataHelper.h"
#include "player/OtherPlayMgr.h"
#include "player/PlayMgr.h"
#include "player/PlayerSignals.h"
#include "server/dispatch/Call.h"
#include "support/GameTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;

// The model in the wired game, filled by the real server from the real tables.
class Account : public GameTest {
 protected:
  static PlayMgr& model() { return PlayMgr::getInstance(); }
  static PackId gunOf(int heroId) { return model().getHeroData().at(heroId).useWeaponInfo[1]; }
};

TEST_F(Account, TheLoginFillsTheModel) {
  editAccount([](server::Call& call) { call.player().character().Tasks = {{7, 2}}; });
  std::vector<int> tasks;
  // The listener is connected before the login, because the tasks are announced while it runs.
  PlayerSignals::getInstance().taskAssigned.connect(
      *this, [&](const TaskProgress& task) { tasks.push_back(task.Id); });
  login();

  const HeroBaseRow& lead = tables().Hero.at(kLeadHero);
  EXPECT_EQ(model().getPlayerLv(), 1);
  EXPECT_EQ(model().getPack().at(gunOf(kLeadHero)).ItemId, lead.Gun);
  EXPECT_THAT(DataHelper::getHasNoUseListByGoodsType(GoodsType::WEAPON),
              ElementsAre(testing::Field(&GoodsRecord::ItemId, lead.PacKGun)));
  EXPECT_GT(model().getPlayerHp(), 0);
  EXPECT_GT(model().getPlayerMilPower(), 0);
  EXPECT_EQ(model().getPlayerMilPower(), model().getMilPowerById(gunOf(kLeadHero)));
  EXPECT_THAT(tasks, ElementsAre(7));
}

TEST_F(Account, EveryNewHeroGetsItsGun) {
  login();
  HeroTable heroes;
  editAccount([&](server::Call& call) {
    call.player().raiseTo(kLeadHero, 40);
    heroes = call.player().heroTable();
  });
  model().updateHeroTable(heroes);
  awaitReplies();

  // One command is enough for both new partners.
  EXPECT_THAT(sentCommands(), ElementsAre(53));
  for (const int partner : {2, 3}) {
    EXPECT_TRUE(holdsGoods(gunOf(partner))) << partner;
    EXPECT_GT(model().getHeroData().at(partner).MilPower, 0) << partner;
  }
}

TEST_F(Account, GoodsThatRunOutInABattleStayWornUntilTheHub) {
  login();
  const PackId gun = gunOf(kLeadHero);
  // The gun has 900 seconds left. The 600 of goBackTime and the second waited are taken off
  // together, which leaves 299.
  model().addPackNum({.Id = gun, .ExistTime = 900});
  data().Status = GameStatus::Battle;
  data().goBackTime = 600;
  wait(1);
  EXPECT_EQ(model().getEquipIdData(gun)->ExistTime, 299);

  // Another 600 is more than the 299 that remain, so the gun has run out, yet it stays in its slot
  // until the status is Hub.
  data().goBackTime = 600;
  wait(2);
  EXPECT_EQ(gunOf(kLeadHero), gun);
  data().Status = GameStatus::Hub;
  wait(1);
  EXPECT_EQ(gunOf(kLeadHero), kEmptySlot);
}

TEST_F(Account, ANewVipLevelRaisesThePower) {
  login();
  const int before = model().getPlayerMilPower();
  editAccount([](server::Call& call) { call.player().user().Vip = 10; });
  data().getUserHttp();
  awaitReplies();
  EXPECT_GT(model().getPlayerMilPower(), before);
}

TEST_F(Account, ARestartForgetsTheOpponent) {
  login();
  OtherPlayMgr::getInstance().parserAllEquipsOrWeapons(
      {{.Id = PackId{1}, .ItemId = tables().Hero.at(1).Gun}});
  // Makes sure that there is something to forget; without it the last check would pass on an empty
  // record.
  ASSERT_TRUE(OtherPlayMgr::getInstance().findGoods(PackId{1}));
  login();
  EXPECT_FALSE(OtherPlayMgr::getInstance().findGoods(PackId{1}));
}

}  // namespace
}  // namespace dusk::test
