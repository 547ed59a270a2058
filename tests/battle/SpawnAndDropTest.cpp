/*
 * Follows monsters from the queue into the battle and what they leave behind: drops, experience,
 * counts and physics bodies. Waves are queued through units() and enter only as frames run. Drops
 * come from a dummy that is given a list and killed, and are collected by walking the hero over
 * them. What he takes is read from the period's books in tools(), which a new period or battle
 * must clear.
 */
#include "battle/unit/UnitConfig.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/Map.h"
#include "battle/world/PropFactory.h"
#include "core/figures/SpineConfig.h"
#include "core/state/Data.h"
#include "core/state/Tables.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class SpawnsAndDrops : public BattleTest {
 protected:
  static const MonsterRow& rowOf(int pathId, int level = 1) {
    // Path 5 at level 1 is row 1005001, and path 1 at level 30 is row 1001030. A level has three
    // digits, so 1000 would run into the next path.
    return tables().Monster.at(1'000'000 + pathId * 1000 + level);
  }
  static ItemId someWeapon() { return tables().Hero.at(1).Gun; }
  void dropAt(float x, DropList items) {
    MonsterBase& carrier = dummy(x);
    carrier.data->drop = std::move(items);
    carrier.dead();
    // Gives the drops time to appear and come to rest before a test looks at them.
    wait(1.6);
  }
  static std::vector<Prop*> props() { return PropFactory::getInstance().getProp(); }
};

TEST_F(SpawnsAndDrops, AWaveEntersOneAFrameFromItsEndAndUsesDropListsFromTheirEnd) {
  const int walker = rowOf(1).Id, gunner = rowOf(5).Id;
  battle.dropData[walker] = {{{item::kSilver, 1}}, {{item::kSilver, 2}}};
  start();
  // The middle entry has an id that no table knows. It must be passed over without holding up the
  // others.
  const SpawnEntry wave[] = {{1, walker, 3}, {1, 424242, 1}, {kRandomSpawnPoint, gunner, 1}};
  units().preCreateMonsterData(wave);
  EXPECT_EQ(units().getMonsterNum(), 0);
  frames(1);
  EXPECT_EQ(units().getMonsterNum(), 1);
  frames(4);

  std::vector<std::pair<int, int>> seen;
  for (const MonsterBase* unit : units().getMonsters())
    seen.emplace_back(unit->data->Id, unit->data->drop.empty() ? 0 : unit->data->drop[0].Num);
  // Lists are handed out as the wave is queued, the last one first: the first walker gets 2, the
  // second 1 and the third nothing. Entering from the end turns this round, after the gunner.
  EXPECT_THAT(seen, ElementsAre(Pair(gunner, 0), Pair(walker, 0), Pair(walker, 1), Pair(walker, 2)));
}

// A kind that lacks one of them would be missing from its waves, with no more than a line in the log.
TEST_F(SpawnsAndDrops, EveryKindOfTheTablesHasAClassLineAFigureAndAClass) {
  start();
  std::set<int> kinds;
  for (const MonsterRow& row : tables().Monster) kinds.insert(row.PathId);
  // Without this an empty table would pass, as the loop would check nothing.
  ASSERT_GT(kinds.size(), 30u);
  for (const int kind : kinds) {
    SCOPED_TRACE(fmt::format("kind {}", kind));
    EXPECT_NE(MonsterConfig(kind), nullptr);
    EXPECT_TRUE(SpineConfig(kind));
    EXPECT_NO_THROW(spawn(kind, kStartX + 2000));
  }
}

TEST_F(SpawnsAndDrops, AMissingSpawnPointIsReplacedByOneThatExists) {
  start();
  units().preCreateMonsterByData(77, EasyMonsterData());
  frames(1);
  EXPECT_NEAR(units().getMonsters().at(0)->position().x, 3000, 100);
}

TEST_F(SpawnsAndDrops, TheGuidesTargetStandsStill) {
  start(GameType::Tutorial);
  MonsterBase& target = units().createGuideMonster();
  // Near enough to the hero that an ordinary monster would go for him.
  place(target, kStartX + 80);
  wait(3);
  EXPECT_EQ(target.position().x, kStartX + 80);
  EXPECT_EQ(lostHp(hero()), 0);
}

TEST_F(SpawnsAndDrops, DropsLandAndAreBookedHealOrFadeAway) {
  start();
  hero().attr.setNowHp(100);
  dropAt(kStartX + 500, {{item::kSilver, 30}, {item::kSilver, 12}, {item::kLifePotion, 1}});
  // Far beyond the walk below, so this one stays behind and has to fade.
  dropAt(3000, {{item::kGold, 1}});
  ASSERT_EQ(props().size(), 4u);
  for (const Prop* prop : props()) EXPECT_NEAR(prop->position().y, kGround + 42, 10);

  walk(1, 3);
  // The two lots of silver are added under one id, 30 + 12 = 42. The potion is used at once and
  // not booked.
  EXPECT_THAT(tools().period().getPropIdData, ElementsAre(Pair(item::kSilver, 42)));
  // Effect is a percentage of full life, not of what is left, and the result stops at full life.
  EXPECT_EQ(hero().attr.getHp(),
            std::min(kHeroLife, 100 + kHeroLife * tables().Equip.at(item::kLifePotion).Effect / 100));
  wait(12);
  EXPECT_TRUE(props().empty());
}

TEST_F(SpawnsAndDrops, AFullBagLeavesAWeaponLyingButTakesMoney) {
  // Room for a single weapon. The first drop fits although it holds 5 pieces, and the second must
  // stay on the ground.
  Data::getInstance().userList.WeaponNum = 1;
  start();
  dropAt(kStartX + 200, {{someWeapon(), 5}});
  dropAt(kStartX + 400, {{someWeapon(), 1}});
  dropAt(kStartX + 600, {{item::kSilver, 3}});
  walk(1, 2);
  EXPECT_EQ(hud->tip, "武器背包已满");
  EXPECT_EQ(props().size(), 1u);
  EXPECT_THAT(tools().period().getPropIdData, ElementsAre(Pair(item::kSilver, 3), Pair(someWeapon(), 5)));
}

TEST_F(SpawnsAndDrops, ASupplyBoxStaysUntilItIsTaken) {
  start();
  const Handle box(&tools().map().addChildByHeroZOrder(
      PropFactory::createStaticProp({item::kAmmoBox, 1, {kStartX + 200, kGround + 60}, true})));
  // Empties the rifle's reserve, so that any rounds seen later come from the box.
  hero().attr.subBulletCNumByType(GunType::RifleGun, 1000);
  // Well beyond the 12 seconds in which a common drop is gone.
  wait(20);
  ASSERT_TRUE(box);
  walk(1, 1);
  EXPECT_FALSE(box);
  EXPECT_GT(hud->reserve, 0);
}

TEST_F(SpawnsAndDrops, NothingDropsInTheBaseDefence) {
  start(GameType::BaseDefence);
  dropAt(3000, {{item::kSilver, 30}});
  EXPECT_TRUE(props().empty());
  EXPECT_EQ(tasks.ticks, 0);
}

TEST_F(SpawnsAndDrops, ExperienceGoesToTheKillerByLevelsAndANewPeriodStartsFromNothing) {
  start();
  const MonsterRow& row = rowOf(1, 30);
  UnitDataRecord victim = monsterRecord(row), killer = soldier;
  killer.Id = 2;
  // At equal levels the killer gets exactly the row's experience.
  killer.lvSecret = victim.lvSecret;
  tools().setGameGetExp(victim, killer);
  EXPECT_EQ(tools().getGameGetExp(2), row.Exp);

  killer.Id = 3;
  killer.lvSecret = GameMgr::SecretVal(10);
  victim.Type = Monster_Type::Boss;
  tools().setGameGetExp(victim, killer);
  // The product is rounded up. For an Exp of 100 it is 183.7, and the bounds of 183.6 and 184.8
  // admit only 184.
  EXPECT_NEAR(tools().getGameGetExp(3), row.Exp * 1.837 + 0.5, 0.6);
  EXPECT_EQ(GameMgr::unSecretVal(tools().period().ZomBoss), 1);

  tools().updateZomDieNum();
  tools().resetDataEquip();
  EXPECT_EQ(tools().getGameGetExp(2), 0);
  EXPECT_EQ(tools().getZomDieNum(), 0);
  // The kills of the battle outlast the period, unlike the two figures above.
  EXPECT_EQ(tools().getBattleKillNum(), 1);
}

TEST_F(SpawnsAndDrops, ABodyQueuedTwiceIsRemovedOnceAtTheEndOfTheStep) {
  start();
  const int bodies = bodyCount();
  Body body = BodyFactory::createAttackBody(10, 10, {0, 500});
  BodyFactory::preRemoveBody(body);
  BodyFactory::preRemoveBody(body);
  // Gives up the test's own hold on the body, which must still stay in the world until the step
  // has ended.
  body.reset();
  EXPECT_EQ(bodyCount(), bodies + 1);
  frames(1);
  EXPECT_EQ(bodyCount(), bodies);
}

TEST_F(SpawnsAndDrops, ANewBattleStartsEmptyWhateverTheLastLeftBehind) {
  start();
  const int bodies = bodyCount();
  spawn(5, kStartX + 400);
  dropAt(2000, {{item::kSilver, 1}});
  // No frame follows, so this one is still queued when the battle is torn down.
  units().preCreateMonsterByData(1, monster(1));
  scene().removeAllChildren();
  tools().destroyInstance();
  start();
  EXPECT_EQ(bodyCount(), bodies);
  // Numbering starts again, so the hero is once more the first unit.
  EXPECT_EQ(hero().mId, 1);
  EXPECT_TRUE(props().empty());
}

}  // namespace
}  // namespace dusk::test
