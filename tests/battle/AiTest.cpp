/*
 * Plays out fights with computer-led units and checks where they go, whom they pick and when they
 * attack. A test lays its floors, starts the battle, places units and then lets time run until a
 * condition holds or its limit passes. Monsters, partners and an arena opponent are covered, the
 * partners being the heroes that addPartner brings in.
 */
#include "battle/ai/MonsterAI.h"
#include "core/state/Data.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

class Ai : public BattleTest {
 protected:
  // Three storeys, each overlapping the end of the one below.
  void addStairs() {
    addFloor(2, {1600, kGround + 192, 500, 32});
    addFloor(3, {2000, kGround + 416, 500, 32});
    addFloor(4, {2560, kGround + 416, 500, 32});
  }
  // The upper side of the two highest floors, 416 plus their thickness of 32.
  static constexpr float kTop = kGround + 448;
};

TEST_F(Ai, AWalkerClimbsAndCrossesToTheHeroAndComesDownAfterHim) {
  addStairs();
  start();
  place(hero(), 2900, kTop);
  const MonsterBase& walker = spawn(1, 600);
  ASSERT_TRUE(waitUntil([&] { return walker.attacking; }, 30));
  EXPECT_EQ(walker.standObj->id, 4);

  place(hero(), kStartX);
  // Gives the attack made upstairs time to end; otherwise the next wait could be met by it at
  // once.
  wait(1);
  ASSERT_TRUE(waitUntil([&] { return walker.attacking; }, 30));
  EXPECT_EQ(walker.standObj->id, 1);
}

TEST_F(Ai, AWalkerFindsItsWayRoundALongPlatformThatPartsItFromTheHero) {
  // The platform reaches 700 px to both sides of the hero, so a walker in the middle of it has no
  // straight way down, and none up later when the two have changed places.
  addFloor(2, {kStartX - 700, kGround + 192, 1400, 32});
  start();
  MonsterBase& walker = spawn(1, kStartX, kGround + 224);
  EXPECT_TRUE(waitUntil([&] { return walker.attacking; }, 20));
  place(hero(), kStartX, kGround + 224);
  wait(1);
  EXPECT_TRUE(waitUntil([&] { return walker.attacking; }, 20));
}

TEST_F(Ai, AWalkerJumpsOverACrate) {
  addFloor(-3, {1500, kGround, 64, 96});
  start();
  spawn(1, 1800);
  EXPECT_TRUE(waitUntil([&] { return lostHp(hero()) > 0; }, 15));
}

TEST_F(Ai, AGunnerHoldsItsFireBehindAWallAndBacksOffFiringWhenCrowded) {
  addFloor(-3, {1300, kGround, 32, 1000});
  start();
  MonsterBase& gunner = spawn(5, 1500);
  gunner.config.attackJumpP = 0;
  EXPECT_FALSE(waitUntil([&] { return gunner.attacking; }, 3));

  place(gunner, kStartX - 100);
  ASSERT_TRUE(waitUntil([&] { return gunner.attacking; }, 3));
  wait(0.3);
  // The gunner stands to the left of the hero. Facing right while its speed is negative means that
  // it retreats without turning away.
  EXPECT_EQ(gunner.dir, 1);
  EXPECT_LT(gunner.getXSpeed(), 0);
  EXPECT_TRUE(gunner.attacking);
}

TEST_F(Ai, AMonsterGoesForWhoeverHurtItMostWhileThatOneLives) {
  start();
  Hero& partner = addPartner(2);
  partner.stop = true;
  MonsterBase& enemy = spawn(1, 3000);
  EXPECT_EQ(enemy.lockMonster(), &hero());
  strike(hero(), enemy, 10);
  strike(partner, enemy, 6);
  strike(partner, enemy, 6);
  // Damage is summed by attacker: the partner's 6 + 6 outweighs the hero's single 10.
  EXPECT_EQ(enemy.lockMonster(), &partner);
  partner.dead();
  wait(2);
  EXPECT_EQ(enemy.target(), &hero());
}

TEST_F(Ai, APartnerFollowsWaitsAndCrossesFloorsToAMonsterWithoutUsingAmmunition) {
  addStairs();
  start();
  const Hero& partner = addPartner(2);
  walk(-1, 2);
  ASSERT_TRUE(waitUntil([&] { return partner.ai->aiState() == AiState::await; }));
  // The hero walked left, so a positive difference puts the partner behind him.
  EXPECT_NEAR(partner.position().x - hero().position().x, 290, 15);

  const Handle enemy(&dummy(0, 1500));
  place(*enemy, 2900, kTop);
  // The handle turns false when the monster is gone. That takes the partner up the stairs, and the
  // last lines want it back on the ground with a full clip.
  ASSERT_TRUE(waitUntil([&] { return !enemy; }, 40));
  EXPECT_EQ(partner.curWeapon->getCurBulletNum(), 10);
  EXPECT_TRUE(waitUntil([&] { return partner.ai->aiState() == AiState::await; }, 30));
  EXPECT_EQ(partner.standObj->id, 1);
}

TEST_F(Ai, TheThirdHeroPrefersTheToughestEnemyAndPartnersChangeGuns) {
  soldier.takeWeapons.push_back(gun(GunType::PistolGun));
  start();
  Hero &second = addPartner(2), &third = addPartner(3);
  const MonsterBase &near = dummy(1500, 100000), &tough = dummy(2500, 200000);
  // The second hero takes the nearer enemy, the third the one with more life although it is 1000
  // px further away.
  EXPECT_EQ(second.lockMonster(), &near);
  EXPECT_EQ(third.lockMonster(), &tough);
  wait(15.2);
  EXPECT_EQ(second.curWeapon->type, GunType::PistolGun);
  // The first hero had the same two guns to choose from but keeps his, as the change is made by
  // the partners alone.
  EXPECT_EQ(hero().curWeapon->type, GunType::RifleGun);
}

TEST_F(Ai, AnArenaOpponentAdvancesJumpsAndFiresAndCountsAsABoss) {
  start(GameType::Arena);
  const Handle rival(&units().createBadHero(soldier));
  EXPECT_EQ(units().getMonsterNum(), 1);
  ASSERT_TRUE(waitUntil([&] { return lostHp(hero()) > 0; }));
  EXPECT_TRUE(waitUntil([&] { return rival->jumping; }));
  strike(hero(), *rival, kHeroLife);
  EXPECT_EQ(hud->monsterInfos, 1);
  // The defeated rival still needs about two seconds before it stops counting as a monster.
  wait(2.1);
  EXPECT_EQ(units().getMonsterNum(), 0);
}

TEST_F(Ai, PartnersMakeNoNewPlansOnceTheResultIsSent) {
  start();
  const Hero& partner = addPartner(2);
  // The partner has to be at rest before the status changes, so that a plan made earlier is not
  // taken for a new one.
  wait(2);
  Data::getInstance().Status = GameStatus::ResultSent;
  dummy(1500);
  wait(2);
  EXPECT_EQ(partner.ai->aiState(), AiState::await);
}

}  // namespace
}  // namespace dusk::test
