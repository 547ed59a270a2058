/*
 * Follows a hit from the formulas and random rolls to its consequences: floating numbers,
 * flinching, anger and combos, corpses, regeneration, death and revival. Where only the amount
 * matters a test calls strike with attacker, target and damage; where it matters what a bullet
 * meets, it calls shoot. Outcomes are read from lost life, from the labels in the scene, and from
 * hud, tasks and control, which record what the battle reports. Many waits end just before or just
 * after a time limit, so changing one shifts the checks that follow it.
 */
#include "battle/unit/BattleCal.h"
#include "battle/weapon/AttackNode.h"
#include "battle/world/UIGameEffect.h"
#include "engine/text/AtlasLabel.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(Formula, GivesTheKnownFigures) {
  EXPECT_EQ(Formula::calHitRate(0, 10, 10), 99);
  EXPECT_EQ(Formula::calHitRate(16, 10, 10), 100);
  // A chance of 55 in 100 leaves 45 misses, which is the rate behind the 450 misses in a thousand
  // rolls expected further down for a level 50 target.
  EXPECT_EQ(Formula::calHitRate(0, 1, 50), 55);
  EXPECT_NEAR(Formula::calCrit(100, 10), 2.82, 0.005);
  EXPECT_EQ(Formula::calCrit(0, 10), 0);
  EXPECT_DOUBLE_EQ(Formula::calHeadDamage(100, 50, 10, 1), 80);
}

// Adds two readers to the battle: one tallies repeated damage rolls by amount, the other collects
// the texts of the numbers on show.
class Damage : public BattleTest {
 protected:
  // How often each amount comes up in a thousand rolls.
  std::map<double, int> rolls(const MonsterBase& target, double accuracy, double twoCritChance = 0) {
    const auto hit = make<AttackNode>();
    hit->owner = hero();
    hit->damage = 100;
    hit->accuracy = accuracy;
    hit->twoCritChance = twoCritChance;
    std::map<double, int> counts;
    // A miss is tallied under 0. Indexing the map creates missing entries as zero, so asking for
    // an amount that never came up gives 0 and not an error.
    for (int i = 0; i < 1000; ++i) ++counts[BattleCal::calDamage(*hit, target, false).damage];
    return counts;
  }

  std::vector<std::string> numbers() {
    std::vector<std::string> texts;
    for (const AtlasLabel* label : all<AtlasLabel>()) texts.push_back(label->text());
    return texts;
  }
};

TEST_F(Damage, MissesAndCriticalHitsComeAtTheirRates) {
  start();
  UnitDataRecord veteran = monster(1);
  veteran.Lv = 50;
  const MonsterBase& strong = spawn(veteran, 2000);
  // The rolls are random, so the tolerances are about three standard deviations wide: for 450 in
  // 1000 one deviation is close to 16.
  EXPECT_NEAR(rolls(strong, 0)[0], 450, 50);
  EXPECT_NEAR(rolls(dummy(2000), 120)[150], 180, 40);
  // A critical hit turns 100 into 150. With twoCritChance at 51, about half of the 180 critical
  // hits go on to 200, which leaves some 90 there.
  EXPECT_NEAR(rolls(dummy(2000), 120, 51)[200], 90, 30);
  hero().isCard = true;
  // With isCard set, the attack that missed 450 times above hits in every roll.
  EXPECT_EQ(rolls(strong, 0)[100], 1000);
}

TEST_F(Damage, HeadArmourCountsOnlyForShotsAtTheHead) {
  start();
  UnitDataRecord helmeted = monster(1);
  helmeted.ArmorHead = 20;
  helmeted.Live = 200;
  MonsterBase& target = spawn(helmeted, kStartX + 400);
  target.stop = true;
  shoot(0);
  wait(0.5);
  EXPECT_EQ(lostHp(target), 100);
  // Eight degrees upwards brings the bullet to the head, where the armour lets through 50 of the
  // 100.
  shoot(8);
  wait(0.5);
  EXPECT_EQ(lostHp(target), 150);
  // The life of 200 is used up by 100 + 50 + 50, so this shot kills. The head was hit twice but
  // headShots is 1: only the killing shot counts.
  shoot(8);
  wait(0.5);
  EXPECT_EQ(tasks.headShots, 1);
}

TEST_F(Damage, ATitleAddsToHitsOnMonstersAndFractionsAreCutOff) {
  soldier.GainHurt = 0.25;
  start();
  MonsterBase& target = dummy(2000);
  // 102 * 1.25 = 127.5, and the half point is dropped. The bonus does not apply to the strikes on
  // the hero below.
  strike(hero(), target, 102);
  EXPECT_EQ(lostHp(target), 127);
  // The life lost reads as 1, while the number on show is cut to one decimal, "-0.5", and not
  // rounded to 0.6.
  strike(target, hero(), 0.56);
  EXPECT_EQ(lostHp(hero()), 1);
  strike(target, hero(), 2.9);
  // The number shows the whole amount given, although the hero lacks only a few points of life.
  hero().attr.addHp(1234567);
  EXPECT_THAT(numbers(), UnorderedElementsAre("-127", "-0.5", "-2", "+1234567"));
  wait(0.9);
  EXPECT_THAT(numbers(), ElementsAre());
}

TEST_F(Damage, OnlyAnIdleNormalMonsterFlinchesAndOnlyElitesShowInTheHud) {
  start();
  UnitDataRecord record = monster(1);
  MonsterBase &idle = spawn(record, 2000), &busy = spawn(record, 2000);
  record.Type = Monster_Type::Elite;
  MonsterBase& elite = spawn(record, 2000);
  // A monster in the middle of an attack must not be interrupted by a hit, so its stopTime stays
  // 0.
  busy.attacking = true;
  for (MonsterBase* unit : {&idle, &busy, &elite}) strike(hero(), *unit, 1);
  EXPECT_GT(idle.stopTime, 0);
  EXPECT_EQ(busy.stopTime, 0);
  EXPECT_EQ(elite.stopTime, 0);
  EXPECT_EQ(hud->monsterInfos, 1);
}

TEST_F(Damage, KillsEarnAngerAndAComboThatEndsAfterTwoSeconds) {
  start();
  MonsterBase& first = dummy(2000, 2);
  for (int i = 0; i < 3; ++i) strike(hero(), first, 1);
  // The first strike earns 1, the second kills and earns 30, and the third meets a dead monster
  // and earns nothing: 31 in all.
  EXPECT_EQ(hud->anger, 31);
  // Just inside the two seconds, so the next kill continues the combo.
  wait(1.9);
  strike(hero(), dummy(2000, 1), 1);
  EXPECT_EQ(hud->combo, 2);
  strike(addPartner(2), dummy(2000, 1), 1);
  // Only the hero's own kill added 30 to the 31. The partner's kill earns no anger, yet it counts
  // among the three deaths.
  EXPECT_EQ(hud->anger, 61);
  EXPECT_EQ(tools().getZomDieNum(), 3);
  EXPECT_EQ(tasks.deaths, 3);
  wait(2.1);
  EXPECT_EQ(hud->combo, 0);
}

TEST_F(Damage, ACorpseIsThrownBackStopsNoBulletAndIsGoneSoon) {
  start();
  const int bodies = bodyCount();
  const Handle corpse(&dummy(kStartX + 300, 1));
  // A tall fixture that catches bullets. If it stayed active on the corpse, the shot below would
  // never reach the monster behind.
  corpse->body.addFixture({.shape = BoxShape{60, 400},
                           .density = 0,
                           .categoryBits = ConstBitTypeMonster,
                           .maskBits = ConstBitTypeBullet});
  // Walking towards the hero when struck, the corpse must still fly away from him, from 300 to
  // beyond 450.
  corpse->walkTo(-1);
  strike(hero(), *corpse, 1);
  wait(0.8);
  EXPECT_THAT(corpse->position().x - kStartX, testing::AllOf(testing::Gt(450), testing::Lt(800)));

  MonsterBase& behind = dummy(kStartX + 900);
  shoot();
  wait(0.6);
  EXPECT_EQ(lostHp(behind), kGunDamage);
  // Taken out by hand, because the body count from the start of the test included neither monster.
  behind.removeSelf_();
  wait(0.2);
  EXPECT_FALSE(corpse);
  EXPECT_EQ(units().getMonsterNum(), 0);
  EXPECT_EQ(bodyCount(), bodies);
}

TEST_F(Damage, AHeroRegeneratesAfterFiveQuietSecondsAndThenEveryTwo) {
  soldier.ReLive = 10;
  start();
  strike(dummy(3000), hero(), 100);
  // 4.9 s is still quiet. The first 10 points come at 5 s, the next at 7 s, and the checks fall at
  // 5.2 and 7.2 s.
  wait(4.9);
  EXPECT_EQ(lostHp(hero()), 100);
  wait(0.3);
  EXPECT_EQ(lostHp(hero()), 90);
  wait(2);
  EXPECT_EQ(lostHp(hero()), 80);
}

TEST_F(Damage, ThePlayersDeathLosesTheBattleOnceAndRevivalRestoresHim) {
  start();
  MonsterBase& killer = dummy(kStartX + 100);
  hero().answerMoving(true, -1);
  strike(killer, hero(), kHeroLife);
  // Striking the dead hero again must not report a second defeat.
  strike(killer, hero(), kHeroLife);
  // Input goes on while he lies there. It must not move him: he ends up more than 200 px to the
  // left, thrown away from the killer.
  hero().answerMoving(true, 1);
  wait(3);
  EXPECT_EQ(control->defeats, 1);
  EXPECT_LT(hero().position().x, kStartX - 200);

  hero().revive();
  // Revival takes some time, so he is not alive directly after the call.
  EXPECT_FALSE(hero().alive);
  ASSERT_TRUE(waitUntil([&] { return hero().alive; }));
  EXPECT_EQ(hud->hp, kHeroLife);
  EXPECT_EQ(hero().dir, 1);
  const float x = hero().position().x;
  walk(1, 0.5);
  // 200 px in half a second: he walks at 400 px/s again.
  EXPECT_NEAR(hero().position().x - x, 200, 15);
}

TEST_F(Damage, AFallenPartnerLiesWithoutABodyUntilRevivedThere) {
  start();
  Hero& partner = addPartner(2);
  wait(0.5);
  partner.dead();
  wait(1.6);
  EXPECT_FALSE(partner.body);
  EXPECT_THAT(hud->fallenPartners, ElementsAre(2));
  const Vec2 grave = partner.position();

  // Only partner 2 was added, so 3 names nobody here, and that call must not get in the way of the
  // one after it.
  tools().reviveFriend(3);
  tools().reviveFriend();
  ASSERT_TRUE(waitUntil([&] { return partner.alive; }));
  EXPECT_NEAR(partner.position().x, grave.x, 1);
  EXPECT_EQ(hud->partnerHp, kHeroLife);
}

// Hits that land on one spot together stand apart, so that each number can be read: a shotgun's pellets in
// one frame, and a rifle's stream of ten a second, whose hits wander a little. A lone number is where it
// was meant to be. The second spot lies on a corner of the squares in which the layer files its numbers.
TEST_F(Damage, NumbersThatLandTogetherStandApart) {
  start();
  // Whether two numbers overlap while they can be read, that is before they start to go, 0.6 s after they
  // appear. The numbers of this test are told apart by their values.
  std::map<std::string, double> born;
  // Moves only through pass, in step with the game's time, so a label's age is clock minus its
  // entry in born.
  double clock = 0;
  const auto show = [&](int value, Vec2 place) {
    UIGameEffect::createEffectNum(value, place, Num_Type::normal);
    born["-" + std::to_string(value)] = clock;
  };
  const auto pass = [&](double seconds) {
    wait(seconds);
    clock += seconds;
  };
  // Compares each pair of readable labels once. The small margin keeps sums of 0.1 s steps from
  // counting a label of exactly 0.6 s as still readable.
  const auto overlapping = [&] {
    std::vector<Rect> drawn;
    for (const AtlasLabel* label : all<AtlasLabel>())
      if (clock - born[label->text()] < 0.6 - 1e-6) drawn.push_back(label->worldRect());
    for (size_t a = 0; a < drawn.size(); ++a)
      for (size_t b = a + 1; b < drawn.size(); ++b)
        if (drawn[a].intersects(drawn[b])) return true;
    return false;
  };
  for (const Vec2& spot : {Vec2{600, 300}, Vec2{640, 256}}) {
    for (int i = 0; i < 4; ++i) show(100 + i, spot);
    pass(0.3);
    EXPECT_FALSE(overlapping()) << spot.x;
    pass(1);
    for (int i = 0; i < 10; ++i) {
      // Every second number is off by 3 px, less than a label's size, so only the layout can keep
      // them apart. At 0.1 s steps up to five are readable at each check.
      show(200 + i, spot + (i % 2 == 0 ? Vec2{} : Vec2{-3, -3}));
      pass(0.1);
      EXPECT_FALSE(overlapping()) << spot.x << " " << i;
    }
    // Lets the stream vanish completely, since the next check needs a number with no neighbour.
    pass(1);
    UIGameEffect::createEffectNum(5, spot, Num_Type::normal);
    ASSERT_EQ(all<AtlasLabel>().size(), 1u);
    EXPECT_EQ(all<AtlasLabel>()[0]->position(), spot);
    pass(1);
  }
}

TEST_F(Damage, TheBossBannerComesAndGoes) {
  start();
  UIGameEffect::createBossComingAction();
  wait(2.5);
  EXPECT_EQ(tools().getScreenLayer()->childCount(), 1);
  wait(0.2);
  EXPECT_EQ(tools().getScreenLayer()->childCount(), 0);
}

}  // namespace
}  // namespace dusk::test
