// The phases of the special kinds and bosses, and what their attacks do besides hurting.

#include "battle/ai/MonsterAI.h"
#include "battle/monster/special/Blackboard.h"
#include "battle/monster/special/RobotHook.h"
#include "battle/world/PropFactory.h"
#include "engine/skeleton/SkeletonNode.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

// Unscoped, so that each name converts by itself to the plain number that spawn() and monster()
// take.
enum Kind {
  Teacher = 12,
  Robot = 13,
  Spider = 14,
  Dicephaly = 15,
  Knight = 16,
  Clown = 17,
  Zake = 18,
  Wind = 20,
  Monk = 23,
  Machine = 24,
  Boss1 = 25,
  Boss3 = 27,
  Boss4 = 28,
};

class SpecialPhaseTest : public BattleTest {
 protected:
  SpecialPhaseTest() { start(); }

  // A monster that has chosen the hero as its target and then only does what the test asks of it.
  MonsterBase& held(Kind kind, float distance) {
    MonsterBase& unit = spawn(kind, kStartX + distance);
    unit.stop = true;
    unit.ai->setTargetMonster(&hero());
    unit.setDirection(-1);
    // The waits in a test therefore count from 1.1 seconds after the spawn.
    wait(1.1);
    return unit;
  }
  // Takes a share of full life, not of what is left. Full life is 1000, as wounds of 20 and 30
  // together cost 500 below, so 35 means 350. The multiplication has to come first, since percent
  // / 100 in whole numbers is 0 below 100.
  void wound(MonsterBase& unit, int percent) { strike(hero(), unit, kMonsterLife * percent / 100); }
  void attackAndWait(MonsterBase& unit, int times, Seconds pause) {
    for (int i = 0; i < times; ++i) {
      // Reset in every round, so that each attack starts from the same value whatever the one
      // before it left.
      unit.stopTime = 0;
      unit.attack();
      wait(pause);
    }
  }
  static MonsterFactory::Units young() {
    // A copy is filtered, so the battle's own list stays whole. The kinds above have numbers below
    // 100 and drop out, as do corpses.
    auto found = units().getMonsters();
    std::erase_if(found, [](const MonsterBase* unit) { return unit->data->PathId < 100 || !unit->alive; });
    return found;
  }
};

TEST_F(SpecialPhaseTest, ASpiderBearsThreeYoungForEachFifthButNoneWhenItDies) {
  MonsterBase& spider = held(Spider, 1500);
  wound(spider, 35);
  // The first wound of 350 is 150 past the fifth of 200. Were that carried over, these 190 would
  // make 340 and bring a second brood.
  wound(spider, 19);  // what went beyond the first fifth is forgotten
  wait(0.1);
  ASSERT_EQ(young().size(), 3u);
  const UnitDataRecord& small = *young().front()->data;
  EXPECT_EQ(std::tuple(small.Live, small.Hurt, small.Speed), std::tuple(200, 10.0, 240.0));

  // This is half of its 200 life, so the small one survives and still counts, and it must not bear
  // young of its own.
  strike(hero(), *young().front(), 100);
  wound(spider, 100);
  wait(0.1);
  EXPECT_EQ(young().size(), 3u);
}

TEST_F(SpecialPhaseTest, ATeacherGrowsByTheBoardThatHeFetchesAndShrinksByTheOneThatIsShot) {
  MonsterBase& teacher = spawn(Teacher, kStartX + 390);
  wound(teacher, 10);
  ASSERT_TRUE(waitUntil([&] { return teacher.ai->aiState() == AiState::lookFor; }));
  ASSERT_TRUE(waitUntil([&] { return teacher.damage == 2 * kMonsterDamage; }));
  // The wound cost 100, so fetching the board has also given back 10.
  EXPECT_EQ(lostHp(teacher), 90);
  EXPECT_TRUE(all<Blackboard>().empty());

  place(hero(), teacher.position().x + 390);
  ASSERT_TRUE(waitUntil([&] { return teacher.ai->aiState() == AiState::lookFor; }));
  // He is halted so that the board stays where it lies until it is shot; left walking, he would
  // fetch it as he did the first one.
  teacher.stop = true;
  teacher.setMoving(false);
  wait(1);
  const Vec2 board = all<Blackboard>().at(0)->position();
  // The hero hangs straight above the board, so a shot at 270 degrees goes down into it.
  hero().setPositionWithBody(board + Vec2(0, 250));
  shoot(270);
  wait(0.2);
  EXPECT_TRUE(all<Blackboard>().empty());
  EXPECT_EQ(teacher.damage, kMonsterDamage);
  EXPECT_NE(teacher.ai->aiState(), AiState::lookFor);
}

TEST_F(SpecialPhaseTest, ARobotRagesOnceAndHaulsTheHeroIn) {
  MonsterBase& robot = held(Robot, 480);
  wound(robot, 75);
  // This wound comes after the rage has begun. If it set off another, the damage would be
  // multiplied by ten again, to 100 times.
  wound(robot, 5);
  EXPECT_EQ(robot.damage, 10 * kMonsterDamage);

  attackAndWait(robot, 1, 0.7);
  EXPECT_LT(robot.targetDis(), 220);
  EXPECT_EQ(robot.skeletonNode->currentAnimation(kAttackTrack), "attack11");
  // held() had set stop to true, so false means that the haul has released the robot.
  EXPECT_FALSE(robot.stop);
}

TEST_F(SpecialPhaseTest, AHookThatMissesItsRobotOnTheWayBackFreesIt) {
  MonsterBase& robot = held(Robot, 1500);
  wound(robot, 75);
  attackAndWait(robot, 1, 0.25);
  // The robot is moved 1000 further right while its hook is still out, so the hook comes back to a
  // place where nobody stands.
  place(robot, kStartX + 2500);
  ASSERT_EQ(all<RobotHook>().size(), 1u);
  wait(0.5);
  EXPECT_TRUE(all<RobotHook>().empty());
  EXPECT_FALSE(robot.stop);
}

TEST_F(SpecialPhaseTest, ADicephalyWindsUpAndThenHealsByItsHits) {
  MonsterBase& giant = held(Dicephaly, 1500);
  wound(giant, 20);
  wait(2.4);
  // The wind-up is still running after 2.4 seconds, so this wound costs its full 300 on top of the
  // first 200.
  wound(giant, 30);
  EXPECT_EQ(lostHp(giant), 500);
  wait(0.2);
  // Now the hit heals five times what it would have cost: 60 turns into 300, and the loss falls
  // from 500 to 200.
  wound(giant, 6);
  EXPECT_EQ(lostHp(giant), 200);
  wait(3);
  // These 190 stay under a fifth by themselves. If the 300 lost in the wind-up counted too, a new
  // wind-up would begin here and the last wound would heal 50, leaving 340 instead of 400.
  wound(giant, 19);
  wait(2.6);
  wound(giant, 1);
  EXPECT_EQ(lostHp(giant), 400) << "the losses of the wind-up do not count towards the next one";
}

TEST_F(SpecialPhaseTest, APartnerHoldsFireWhileItWouldHealADicephaly) {
  MonsterBase& giant = held(Dicephaly, 400);
  wound(giant, 20);
  wait(2.5);
  // The partner joins as the healing phase begins. A hit during it would bring the loss below 200,
  // and a hit after it raises the loss above 200, so the two checks tell holding fire from firing
  // too early.
  addPartner(2);
  wait(2.9);
  EXPECT_EQ(lostHp(giant), 200);
  EXPECT_TRUE(waitUntil([&] { return lostHp(giant) > 200; }, 1));
}

TEST_F(SpecialPhaseTest, AMonkRisesStrongerOnlyFromAnUndisturbedMeditation) {
  // Both monks start 100 down. Losing 20 more is still tolerated: 120 becomes 90 and the damage
  // rises from 50 to 52. Losing 30 breaks the meditation, which costs another 30, so 130 becomes
  // 160.
  for (const auto& [disturbance, lost, damage] : {std::tuple(2, 90, 52), std::tuple(3, 160, 50)}) {
    MonsterBase& monk = spawn(Monk, 3800);
    wound(monk, 10);  // before his clocks have started
    wait(7.9);
    EXPECT_TRUE(monk.stop);
    wound(monk, disturbance);
    wait(0.2);
    EXPECT_FALSE(monk.stop);
    EXPECT_EQ(lostHp(monk), lost);
    EXPECT_EQ(monk.damage, damage);
    // Both rounds spawn at 3800, so the first monk has to be gone before the second one comes.
    monk.removeSelf_();
  }
}

TEST_F(SpecialPhaseTest, AKnightsFourthSwordFreezesTheHeroForThreeSeconds) {
  MonsterBase& knight = held(Knight, 500);
  attackAndWait(knight, 3, 1);
  EXPECT_FALSE(hero().ice);
  attackAndWait(knight, 1, 1.6);
  const float x = hero().position().x;
  // The stick is held throughout the freeze, so standing still shows that the input is ignored and
  // not that it is missing.
  walk(-1, 2.5);
  EXPECT_NEAR(hero().position().x, x, 1);
  walk(-1, 1);
  EXPECT_LT(hero().position().x, x - 100);
  EXPECT_FALSE(hero().ice);
}

TEST_F(SpecialPhaseTest, AClownsSecondDollSetsOffTheFirst) {
  MonsterBase& clown = held(Clown, 500);
  attackAndWait(clown, 4, 1.3);
  EXPECT_TRUE(hero().bear);
  attackAndWait(clown, 3, 1.3);
  // Taken after seven attacks, so that the difference holds only what the eighth one does.
  const int before = lostHp(hero());
  attackAndWait(clown, 1, 1.3);
  EXPECT_GE(lostHp(hero()) - before, 6 * kMonsterDamage);
  EXPECT_FALSE(hero().bear);
}

TEST_F(SpecialPhaseTest, AWindCasterKeepsTwoTornadoesAndFourWhenWounded) {
  MonsterBase& caster = spawn(Wind, kStartX + 100);  // they roll to the right, nine seconds to the wall
  caster.stop = true;
  wait(6.5);
  EXPECT_EQ(all<Projectile>().size(), 2u);
  wound(caster, 75);
  // The hero stays on the caster's left, so new tornadoes again roll right, now with nearly the
  // whole map before them. The 12 seconds outlast the nine that an earlier one needs to the wall.
  place(caster, 100);
  place(hero(), 50);
  wait(12);
  EXPECT_EQ(all<Projectile>().size(), 4u);
}

TEST_F(SpecialPhaseTest, AZakeRisesUnlessBothOfHisYoungAreShot) {
  UnitDataRecord record = monster(Zake);
  // He carries something to drop, so that an empty prop list shows he has not died for good,
  // however often he falls.
  record.drop = {{item::kSilver, 5}};
  const Handle<MonsterBase> zake = &spawn(record, 2500);
  for (const int shot : {0, 1}) {
    wound(*zake, 100);
    wait(0.1);
    ASSERT_EQ(young().size(), 2u);
    // One of the two young is enough to raise him, and he comes back with the same half of his
    // life.
    if (shot == 1) wound(*young().front(), 100);
    ASSERT_TRUE(waitUntil([&] { return zake->alive; }, 15));
    EXPECT_EQ(zake->attr.getHp(), kMonsterLife / 2);
    wait(1.1);
    EXPECT_FALSE(zake->stop);
    // Once he has risen no young are left over, so he is the only monster.
    EXPECT_EQ(units().getMonsterNum(), 1);
  }
  EXPECT_TRUE(PropFactory::getInstance().getProp().empty());
  wound(*zake, 100);
  wait(0.1);
  // young() returns its own vector, which the loop keeps alive, so the deaths cannot disturb the
  // iteration.
  for (MonsterBase* small : young()) wound(*small, 100);
  wait(0.2);
  EXPECT_EQ(units().getMonsterNum(), 0);
  EXPECT_FALSE(PropFactory::getInstance().getProp().empty());
}

TEST_F(SpecialPhaseTest, ACorpseEatsOnlyItsOwnYoung) {
  MonsterBase& left = held(Zake, 1400);
  MonsterBase& right = held(Zake, 1600);
  wound(left, 100);
  wait(2);
  // The second corpse lies between the first one and its young. If it ate them, the left one could
  // not rise, or a stray young would spoil the final count of two.
  wound(right, 100);  // in the way of those that are crawling back
  EXPECT_TRUE(waitUntil([&] { return left.alive && right.alive; }, 15));
  wait(0.2);
  EXPECT_EQ(units().getMonsterNum(), 2);
}

TEST_F(SpecialPhaseTest, ASecondFireballProlongsTheMachinesRageButDoesNotDoubleItAgain) {
  MonsterBase& machine = held(Machine, 2500);
  // Undoes the target that held() has set.
  machine.ai->setTargetMonster(nullptr);
  wound(machine, 4);
  EXPECT_EQ(machine.damage, kMonsterDamage);
  // The wounds add up: 40 is too little for a rage, 60 is enough.
  wound(machine, 2);
  wait(7);
  // The second fireball comes seven seconds into the rage, which then lasts ten seconds from here.
  // A second doubling would show as four times the damage and a delay of 0.25.
  wound(machine, 5);
  wait(9.9);
  EXPECT_EQ(std::pair(machine.damage, machine.attr.shootDelay), std::pair(2.0 * kMonsterDamage, 0.5));
  wait(0.2);
  EXPECT_EQ(std::pair(machine.damage, machine.attr.shootDelay), std::pair(1.0 * kMonsterDamage, 1.0));
}

TEST_F(SpecialPhaseTest, TheFlyingBossThrowsNoBombOnceItIsDead) {
  MonsterBase& boss = held(Boss1, 2500);
  wait(8.5);
  wound(boss, 100);
  // Success is a wait that runs out: for two seconds no projectile may appear.
  EXPECT_FALSE(waitUntil([this] { return !all<Projectile>().empty(); }, 2));
}

TEST_F(SpecialPhaseTest, TheWoundedTyrantSummonsOneSkullAndThenSendsWaves) {
  MonsterBase& boss = held(Boss3, 2500);
  std::vector<std::string> attacks;
  for (int i = 0; i < 10; ++i) {
    if (i == 4) wound(boss, 61);
    boss.attack();
    // Read straight after the attack, since the wait that follows gives the animation time to end.
    attacks.emplace_back(boss.skeletonNode->currentAnimation(kAttackTrack));
    wait(2);
  }
  const std::string rain = "attack", wave = "attack2", skull = "attack3";
  // The wound lands before the fifth attack. That one summons the skull, and from then on every
  // fourth attack is a wave, the sixth and the tenth.
  EXPECT_EQ(attacks, (std::vector{rain, rain, rain, rain, skull, wave, rain, rain, rain, wave}));
}

TEST_F(SpecialPhaseTest, TheFortressCrushesAHeroForAsLongAsHeTouchesIt) {
  MonsterBase& boss = held(Boss4, 1000);
  place(hero(), boss.position().x);
  wait(0.2);
  // Only the growth from here is checked: two hits within a second of contact, and none once the
  // hero stands elsewhere.
  const int first = lostHp(hero());
  wait(1);
  EXPECT_EQ(lostHp(hero()), first + 2 * kMonsterDamage);
  place(hero(), kStartX);
  wait(1);
  EXPECT_EQ(lostHp(hero()), first + 2 * kMonsterDamage);
}

}  // namespace
}  // namespace dusk::test
