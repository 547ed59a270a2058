/*
 * Puts the common monsters into a running battle and checks what their attacks do to the hero,
 * where they end up and what stays behind. Map objects are added before start(), monsters are
 * spawned after it, and game time then passes through wait or waitUntil. Results are read as the
 * hero's lost life, counted in units of kMonsterDamage, and from the physics bodies, the node tree
 * and the recorders for tasks and control. A Handle turns false once its unit is gone, which is
 * how removal is observed.
 */
#include "battle/monster/MonsterFly.h"
#include "battle/monster/MonsterRange.h"
#include "battle/weapon/Bullets.h"
#include "battle/weapon/HitBox.h"
#include "battle/world/Map.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

using CommonMonsters = BattleTest;

class EveryCommonMonster : public BattleTest, public testing::WithParamInterface<int> {};

TEST_P(EveryCommonMonster, ComesForTheHeroHurtsHimAndLeavesNothingBehind) {
  start();
  // Both counts are taken before the spawn, so a bullet, hit box or body left over from the fight
  // shows up as a difference at the end.
  const int bodies = bodyCount();
  const int nodes = tools().map().map().childCount();
  const Handle enemy(&spawn(GetParam(), kStartX + 1100));
  ASSERT_TRUE(waitUntil([&] { return lostHp(hero()) > 0; }, 20));
  // How many hits land by then differs between kinds, so only a whole number of hits is asked for.
  EXPECT_EQ(lostHp(hero()) % kMonsterDamage, 0);
  strike(hero(), *enemy, kMonsterLife);
  wait(3);
  EXPECT_FALSE(enemy);
  EXPECT_EQ(bodyCount(), bodies);
  EXPECT_EQ(tools().map().map().childCount(), nodes);
}

// Range leaves out its end: the kinds run from 1 to 11.
INSTANTIATE_TEST_SUITE_P(Paths, EveryCommonMonster, testing::Range(1, 12));

// A boss of a kind that also comes as a common monster is known at once: larger, and crowned. A boss of a
// kind of its own keeps the size that its figure has.
TEST_F(CommonMonsters, ABossOfACommonKindIsLargerAndCrowned) {
  start();
  UnitDataRecord leader = monster(1);
  leader.Type = Monster_Type::Boss;
  // Kind 13 lies outside the range of common kinds above, so it stands for a boss of a kind of its
  // own.
  UnitDataRecord robot = monster(13);
  robot.Type = Monster_Type::Boss;
  MonsterBase& big = spawn(leader, kStartX + 500);
  MonsterBase& common = spawn(1, kStartX + 900);
  MonsterBase& own = spawn(robot, kStartX + 1300);
  for (MonsterBase* unit : {&big, &common, &own}) unit->stop = true;
  EXPECT_FLOAT_EQ(big.config.bodyH, common.config.bodyH * 1.3f);
  // Compared without its sign, so that the side the figure faces does not matter.
  EXPECT_FLOAT_EQ(std::abs(big.skeletonNode->scaleX()), 1.3f);
  EXPECT_NE(big.childByName("bossCrown"), nullptr);
  for (const MonsterBase* plain : {&common, &own}) {
    EXPECT_EQ(plain->childByName("bossCrown"), nullptr);
    EXPECT_FLOAT_EQ(std::abs(plain->skeletonNode->scaleX()), 1);
  }
  // It stands on the same ground, and keeps its size when it turns.
  wait(1);
  EXPECT_NEAR(big.getMinY(), common.getMinY(), 2);
  big.setDirection(-big.dir);
  EXPECT_FLOAT_EQ(std::abs(big.skeletonNode->scaleX()), 1.3f);
}

TEST_F(CommonMonsters, AClawHurtsOnceAndNotAtAllIfItsOwnerFallsFirst) {
  start();
  MonsterBase& walker = spawn(1, kStartX + 80);
  const auto swinging = [&] { return !all<HitBox>().empty(); };
  ASSERT_TRUE(waitUntil(swinging));
  // Outlasts the first swing, in which a box that stays open over the hero must still cost him
  // only one hit.
  wait(0.9);
  EXPECT_EQ(lostHp(hero()), kMonsterDamage);

  // The owner dies while the box of a later swing is out, so the total has to stay at the first
  // hit.
  ASSERT_TRUE(waitUntil(swinging));
  walker.dead();
  wait(1);
  EXPECT_EQ(lostHp(hero()), kMonsterDamage);
}

TEST_F(CommonMonsters, AnOpenHitBoxGoesWithItsOwner) {
  start();
  const int bodies = bodyCount();
  // With a life of 60 and no time passing in this test, the box can only disappear together with
  // its owner. The monsters are cleared away without being reported as deaths.
  HitBox::open(dummy(3000), {.w = 100, .h = 100, .life = 60});
  units().blastAllMonster();
  EXPECT_EQ(bodyCount(), bodies);
  EXPECT_EQ(tasks.deaths, 0);
}

TEST_F(CommonMonsters, TheSwordsmanDashesThroughAndTurns) {
  start();
  MonsterBase& swordsman = spawn(9, kStartX + 190);
  ASSERT_TRUE(waitUntil([&] { return swordsman.stop; }));
  // By now the dash has hit twice, carried him past the hero to the left, and turned him to face
  // right again.
  wait(0.7);
  EXPECT_EQ(lostHp(hero()), 2 * kMonsterDamage);
  EXPECT_LT(swordsman.position().x, kStartX);
  EXPECT_EQ(swordsman.dir, 1);
  wait(0.45);
  EXPECT_FALSE(swordsman.stop);
  // The dash must neither leave an extra fixture on the body nor take one away.
  EXPECT_EQ(swordsman.body.fixtures().size(), 2u);
}

TEST_F(CommonMonsters, TheHeavyGunnerSwingsWhenNearAndFiresFourWhenFar) {
  start();
  MonsterBase& gunner = spawn(11, kStartX + 550);
  ASSERT_TRUE(waitUntil([&] { return !all<BulletGun>().empty(); }));
  // All four bullets exist in the first frame in which one is seen, so they leave as a volley.
  EXPECT_EQ(all<BulletGun>().size(), 4u);
  place(gunner, kStartX + 190);
  EXPECT_TRUE(waitUntil([&] { return !all<HitBox>().empty(); }, 2));
}

TEST_F(CommonMonsters, TheButcherBlinksToAHeroThatItCannotReach) {
  // A wall 32 wide and 1000 high at x = 2000 stands between the butcher at 3000 and the hero.
  addFloor(-3, {2000, kGround, 32, 1000});
  start();
  const MonsterBase& butcher = spawn(6, 3000);
  ASSERT_TRUE(waitUntil([&] { return butcher.position().x < 2000; }, 7));
  // He may appear on either side of the hero, about 60 px away.
  EXPECT_NEAR(std::abs(butcher.position().x - kStartX), 60, 10);
}

TEST_F(CommonMonsters, TheBomberBlowsItselfUpOnceAndIsNobodysKill) {
  start();
  const Handle bomber(&spawn(2, kStartX + 300));
  ASSERT_TRUE(waitUntil([&] { return !bomber; }));
  EXPECT_EQ(lostHp(hero()), kMonsterDamage);
  EXPECT_EQ(tools().getZomDieNum(), 0);

  // Killed before it can go off, the second bomber must not explode when the hero walks over its
  // place: the damage stays at the one hit from the first.
  strike(hero(), spawn(2, kStartX + 100), kMonsterLife);
  walk(1, 1);
  EXPECT_EQ(lostHp(hero()), kMonsterDamage);
}

TEST_F(CommonMonsters, AFlyerSwingsOverItsTargetAndStaysInTheMap) {
  start();
  UnitDataRecord quick = monster(10);
  quick.Speed = 400;
  quick.Hurt = 1;
  const MonsterBase& flyer = spawn(quick, kStartX + 600, 500);
  float left = kStartX, right = kStartX, lowest = 500;
  // The condition is never true, so this samples the flight for the full 30 seconds, and the
  // result of the wait is of no interest.
  waitUntil(
      [&] {
        left = std::min(left, flyer.position().x);
        right = std::max(right, flyer.position().x);
        lowest = std::min(lowest, flyer.position().y);
        return false;
      },
      30);
  EXPECT_LT(left, kStartX);
  EXPECT_GT(right, kStartX);
  // A swing may dip a little below the map's lower edge at 0, but not by 40 px.
  EXPECT_GT(lowest, -40);
}

TEST_F(CommonMonsters, TheRangedWalkerFiresFasterThanItsRecordSays) {
  start();
  auto& unit = tools().map().addChildByHeroZOrder(
      makeUnit<MonsterRange>(std::make_shared<UnitDataRecord>(monster(5))));
  unit.config.attackJumpP = 0;
  place(unit, kStartX + 400);
  ASSERT_TRUE(waitUntil([&] { return lostHp(hero()) > 0; }));
  // The first hit is already in, so four more must land within 2.9 s and a sixth must not. At a
  // steady pace that means one shot every 0.58 to 0.73 s.
  wait(2.9);
  EXPECT_EQ(lostHp(hero()), 5 * kMonsterDamage);
}

TEST_F(CommonMonsters, InTheBaseDefenceOneMarchesOnTheGateAndCostsOneLife) {
  // The object at x = 500 is the goal of the march. The monster vanishes on reaching it, which
  // costs a life but is no death, and it leaves the hero unhurt.
  addObject("blood", "", {500, kGround, 60, 400});
  start(GameType::BaseDefence);
  const Handle marcher(&spawn(5, kStartX + 100));
  ASSERT_TRUE(waitUntil([&] { return !marcher; }));
  EXPECT_EQ(control->livesLost, 1);
  EXPECT_EQ(lostHp(hero()), 0);
  EXPECT_EQ(tasks.deaths, 0);
}

}  // namespace
}  // namespace dusk::test
