/*
 * Puts buffs on units in a running battle and measures their effect on damage, life, speed,
 * ammunition and skills. Buffs arrive by one of three ways: cast puts one on a unit as its own
 * doing, inflict makes the hero the one who caused it, and skillOf wraps one in a skill that a
 * hero, monster or gun carries. Skills are set on the soldier before the battle starts. Numbers
 * are mostly read as differences before and after a shot or a strike.
 */
#include "battle/ai/MonsterAI.h"
#include "battle/skill/MonsterBuff.h"
#include "battle/skill/SkillFactory.h"
#include "battle/unit/CalAttr.h"
#include "battle/weapon/Bullets.h"
#include "core/state/Tables.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

using enum Buff_Type;

class Buffs : public BattleTest {
 protected:
  // Some kinds may yield no record to keep, so there is not always something to add.
  static void cast(MonsterBase& unit, Buff_Type kind, int effect = -1, int seconds = 5) {
    if (const auto record = SkillFactory::createBuff({0, static_cast<int>(kind), effect, seconds}, {unit}))
      unit.buffManager->addBuff(*record);
  }

  // As a hit of the hero's gun would give it.
  void inflict(MonsterBase& victim, Buff_Type kind, int effect, int seconds) {
    victim.buffManager->addBuff(
        *SkillFactory::createBuff({0, static_cast<int>(kind), effect, seconds}, {hero(), kGunDamage}));
  }

  // The first row of that kind; the table must hold one, as the result is followed unchecked.
  static const BuffRow& rowOf(Buff_Type kind) {
    return *tables().Buff.findIf([kind](const BuffRow& row) { return row.Type == static_cast<int>(kind); });
  }
  static BattleSkill skillOf(Buff_Type kind) { return {{.CdTime = 10, .Buff1 = rowOf(kind).Id}}; }

  // Returns what this shot alone took, whatever was lost before. The wait gives the bullet time to
  // arrive, and a shot that is stopped on its way counts as 0.
  int damageOfAShotAt(MonsterBase& target) {
    const int before = lostHp(target);
    shoot();
    wait(0.9);
    return lostHp(target) - before;
  }
};

TEST_F(Buffs, EveryKindEndsWithoutATraceAlsoAtDeath) {
  start();
  MonsterBase& victim = dummy(3000, 100000);
  const std::size_t fixtures = hero().body.fixtures().size();
  for (int kind = 1; kind <= kBuffKinds; ++kind) {
    // The two units test two ways to end: the hero's buffs run out after a second, while the
    // victim's would last a minute and have to be cleared by its death.
    cast(hero(), static_cast<Buff_Type>(kind), 50, 1);
    cast(victim, static_cast<Buff_Type>(kind), 50, 60);
  }
  wait(3);
  victim.dead();
  for (const MonsterBase* unit : {static_cast<MonsterBase*>(&hero()), &victim}) {
    EXPECT_EQ(unit->buffManager->childCount(), 0);
    EXPECT_TRUE(unit->isVisible());
    for (int kind = 1; kind <= kBuffKinds; ++kind)
      EXPECT_EQ(unit->buff(static_cast<Buff_Type>(kind)), 0) << kind;
  }
  EXPECT_EQ(hero().body.fixtures().size(), fixtures);
}

TEST_F(Buffs, StealthHidesFromMonstersUntilTheFirstShotWhichIsAnAmbush) {
  start();
  cast(hero(), Stealth, -1, 15);
  wait(0.3);
  MonsterBase& hunter = spawn(1, kStartX + 600);
  wait(2);
  EXPECT_EQ(hunter.target(), nullptr);
  // The ambush does five to eight times the usual 100. It also ends the stealth, so the next shot
  // is an ordinary one.
  EXPECT_THAT(damageOfAShotAt(hunter), testing::AnyOf(500, 600, 700, 800));
  EXPECT_EQ(hero().opacity(), 255);
  EXPECT_EQ(damageOfAShotAt(hunter), 100);
}

TEST_F(Buffs, ARefreshedHasteRunsItsFullTimeWithoutASecondShow) {
  start();
  cast(hero(), AttackSpeed, 200);
  wait(3);
  cast(hero(), AttackSpeed, 200);
  EXPECT_EQ(hero().buffManager->childCount(), 1);
  // This is 7.8 seconds after the first cast but 4.8 after the second, so the haste holds only if
  // the refresh restarted its five seconds. At 200 it halves the delay of 0.2.
  wait(4.8);
  EXPECT_DOUBLE_EQ(hero().getTotalShootDelay(), 0.1);
  wait(0.3);
  EXPECT_DOUBLE_EQ(hero().getTotalShootDelay(), 0.2);
}

TEST_F(Buffs, UnlimitedAmmunitionAndPenetrationLastWhileTheyAreHeld) {
  addFloor(-3, {kStartX + 300, kGround, 32, 500});
  start();
  MonsterBase& sheltered = dummy(kStartX + 500);
  cast(hero(), UnlimitedAmmo, -1, 1);
  cast(hero(), Penetration, -1, 1);
  // The shot and its wait take 0.9 of the one second, so both buffs still hold. After the next
  // wait they are over: the wall stops the second shot, and that one alone is taken from the clip.
  EXPECT_EQ(damageOfAShotAt(sheltered), 100);
  wait(0.2);
  EXPECT_EQ(damageOfAShotAt(sheltered), 0);
  EXPECT_EQ(hud->clip, 9);
}

TEST_F(Buffs, AWarCryReachesNearbyAlliesAndWeaknessTakesItsShareAfterIt) {
  start();
  Hero &near = addPartner(2), &far = addPartner(3);
  place(far, kStartX + 400);
  MonsterBase& enemy = dummy(kStartX + 50);
  cast(hero(), AttackBoost, 150);
  cast(near, Weakness, 20);
  EXPECT_EQ(hero().getTotalAttackDamage(100), 150);
  // Weakness takes a fifth of the raised damage, 150 * 0.8 = 120, and not 20 points, which would
  // leave 130.
  EXPECT_EQ(near.getTotalAttackDamage(100), 120);
  EXPECT_EQ(far.getTotalAttackDamage(100), 100);
  cast(enemy, AttackBoost, 200);
  EXPECT_EQ(enemy.getTotalAttackDamage(100), 200);
  // The enemy stands just 50 px away, yet its cry does not replace the hero's: a cry stays on its
  // own side.
  EXPECT_EQ(hero().getTotalAttackDamage(100), 150);
}

TEST_F(Buffs, SilenceRefusesSkillsAndKeepsTheirCooldown) {
  soldier.Skills = {skillOf(Focus)};
  start();
  MonsterBase &near = dummy(kStartX + 300), &far = dummy(kStartX + 400);
  cast(hero(), SilenceEnemies);
  EXPECT_NE(near.buff(SilenceEnemies), 0);
  EXPECT_EQ(far.buff(SilenceEnemies), 0);

  cast(near, SilenceEnemies, -1, 1);
  EXPECT_FALSE(hero().useSkillById(1));
  wait(1.1);
  cast(hero(), Silence, -1, 1);
  EXPECT_FALSE(hero().useSkillById(1));
  // A refused skill has not started its cooldown, so it can be used as soon as the silence ends.
  EXPECT_EQ(hero().getSkillCDTimeById(1), 0);
  wait(1.1);
  EXPECT_TRUE(hero().useSkillById(1));
  // The soldier has one skill, so there is no second to use.
  EXPECT_FALSE(hero().useSkillById(2));
  wait(3);
  EXPECT_EQ(hero().getSkillCDTimeById(1), 7);
}

TEST_F(Buffs, AShieldSendsShotsBackButNeverKills) {
  start();
  cast(hero(), Reflect, 50, 60);
  MonsterBase& gunner = spawn(5, kStartX + 500);
  ASSERT_TRUE(waitUntil([&] { return lostHp(gunner) > 0; }));
  EXPECT_EQ(lostHp(gunner), kMonsterDamage / 2);
  // Half of 5000 would be far more than the gunner has left, and a return that would kill is not
  // dealt, so its life stays at 175.
  for (int i = 0; i < 10; ++i) strike(gunner, hero(), 5000);
  EXPECT_EQ(gunner.attr.getHp(), 175);
  EXPECT_EQ(lostHp(hero()), 0);
}

TEST_F(Buffs, HealingReachesNearbyAlliesOrAllOfThem) {
  start();
  Hero& far = addPartner(2);
  place(far, kStartX + 400);
  hero().attr.setNowHp(1000);
  far.attr.setNowHp(1000);
  cast(hero(), HealAll, 10, 0);
  // An effect of 10 gives back a tenth of full life, here 1000. The nearby kind then leaves the
  // far partner at 2000, as 400 px is out of its reach.
  EXPECT_EQ(far.attr.getHp(), 2000);
  hud->isUseSkill9 = true;
  cast(hero(), HealNearby, 10, 0);
  EXPECT_EQ(lostHp(hero()), 0);
  EXPECT_EQ(far.attr.getHp(), 2000);
  EXPECT_FALSE(hud->isUseSkill9);
}

TEST_F(Buffs, ARocketRingHasSixForAHeroPerhapsTwiceAndThreeForAMonster) {
  start();
  cast(hero(), RocketRing, 100, 0);
  EXPECT_EQ(all<BulletGun>().size(), 6u);
  // The second six join the first, which are still in flight.
  wait(0.35);
  EXPECT_EQ(all<BulletGun>().size(), 12u);
  wait(3);
  cast(dummy(kStartX + 700), RocketRing, 100, 0);
  wait(3.1);
  // All three rockets of the monster hit, with half its damage apiece.
  EXPECT_EQ(lostHp(hero()), 3 * kMonsterDamage / 2);
}

TEST_F(Buffs, SlownessScalesTheWalk) {
  start();
  MonsterBase& walker = spawn(1, 3000);
  walker.attr.maxSpeed = walker.attr.curSpeed = 255;
  inflict(walker, Slow, 40, 2);
  wait(1);
  // The effect is the share of speed that remains: 40 percent of 255 is 102, negative because the
  // walker heads left. PTM_RATIO turns the body's speed into pixels.
  EXPECT_NEAR(walker.getXSpeed() * PTM_RATIO, -102, 0.01);
}

TEST_F(Buffs, ATrackingShotAddsHomingBulletsButNotAmongFlyingGoods) {
  start();
  cast(hero(), TrackingShot, 101);
  shoot(45);
  // The shot itself and one homing bullet. Among flying goods the next shot adds just itself,
  // which makes three while the first two still fly.
  EXPECT_EQ(all<BulletGun>().size(), 2u);
  tools().getBattleData()->gameType = GameType::FlyingGoods;
  shoot(45);
  EXPECT_EQ(all<BulletGun>().size(), 3u);
}

TEST_F(Buffs, RangeAndHealthBonusesAreSharesOfTheBaseDamage) {
  start();
  cast(hero(), LongRange, 10, 60);
  cast(hero(), CloseRange, 20, 60);
  // The muzzle is 110 px ahead, and the bullet's centre stops 10 to 50 px short of the target's.
  for (const auto& [distance, damage] : {std::pair{250.f, 180}, {490, 100}, {790, 130}, {1800, 200}}) {
    MonsterBase& target = dummy(kStartX + distance);
    EXPECT_EQ(damageOfAShotAt(target), damage) << distance;
    // Otherwise this target would stop the next bullet, which has further to go.
    target.removeSelf_();
  }

  // The range bonuses last a minute and would mix into the figures below.
  hero().buffManager->endAllBuff();
  cast(hero(), FinishingBlow, 150);
  MonsterBase& target = dummy(2000);
  cast(target, HealthyGuard, 50);
  // Above 800 the guard halves the hit and below 200 the blow raises it to 150; at exactly 800 and
  // 200 neither applies.
  for (const auto& [hp, damage] : {std::pair{801, 50}, {800, 100}, {200, 100}, {199, 150}}) {
    target.attr.setNowHp(hp);
    strike(hero(), target, 100);
    EXPECT_EQ(hp - target.attr.getHp(), damage) << hp;
  }
}

TEST_F(Buffs, APassiveSkillSkipsCooldownsAtItsRateForGood) {
  soldier.Skills = {skillOf(Focus)};
  soldier.BeSkills = {skillOf(CooldownSkip)};
  start();
  // Ending all buffs must not take the passive skill away.
  hero().buffManager->endAllBuff();
  int skipped = 0;
  for (int i = 0; i < 1000; ++i) skipped += hero().useSkillById(1) && hero().getSkillCDTimeById(1) == 0;
  // The effect is a rate in percent, so 1000 tries give about ten times that number, with 35
  // either way left to chance.
  EXPECT_NEAR(skipped, 10 * rowOf(CooldownSkip).Effect, 35);
}

TEST_F(Buffs, PoisonNeverKillsAndAWoundBleedsOnlyOnTheMove) {
  start();
  MonsterBase &poisoned = dummy(3000, 50), &wounded = dummy(3000);
  inflict(poisoned, Poison, 20, 5);
  inflict(wounded, Wound, 20, 5);
  wait(1.5);
  // Two doses of 20 in 1.5 seconds. The third finds just 10 left and brings the life to 0, yet the
  // unit stays alive.
  EXPECT_EQ(lostHp(poisoned), 40);
  EXPECT_EQ(lostHp(wounded), 0);
  wounded.setMoving(true);
  wait(1);
  EXPECT_EQ(lostHp(wounded), 100);
  EXPECT_EQ(poisoned.attr.getHp(), 0);
  EXPECT_TRUE(poisoned.alive);
}

TEST_F(Buffs, AGunsSkillsGoToTheSurvivorOrAfterAKillToTheShooter) {
  soldier.takeWeapons[0].skills = {skillOf(Weakness), skillOf(HealOnKill), skillOf(AmmoOnKill)};
  start();
  hero().attr.setNowHp(1000);
  // Empties the reserve, so that what it holds later is exactly the gain from the kill.
  hero().attr.subBulletCNumByType(GunType::RifleGun, 1000);
  MonsterBase& target = dummy(kStartX + 400, 150);
  // The first shot leaves 50 of 150, so the target survives and is weakened, and the shooter gets
  // nothing yet. The second kills and brings the life and the ammunition.
  damageOfAShotAt(target);
  EXPECT_EQ(target.buff(Weakness), rowOf(Weakness).Effect);
  EXPECT_EQ(hero().attr.getHp(), 1000);
  damageOfAShotAt(target);
  EXPECT_EQ(hero().attr.getHp(), 1000 + kHeroLife * rowOf(HealOnKill).Effect / 100);
  EXPECT_EQ(hero().attr.getBulletCNumByType(GunType::RifleGun),
            hero().attr.getBulletTNumByType(GunType::RifleGun) * rowOf(AmmoOnKill).Effect / 100);
}

TEST_F(Buffs, LifeStealHealsTheAttackerAndAbsorptionTheVictim) {
  start();
  hero().attr.setNowHp(1000);
  MonsterBase& enemy = dummy(2000);
  cast(hero(), LifeSteal, 30);
  strike(hero(), enemy, 100);
  EXPECT_EQ(hero().attr.getHp(), 1030);
  cast(enemy, Absorb);
  strike(hero(), enemy, 60);
  // The hit of 60 heals the enemy, 100 - 60 = 40, and gives the attacker nothing to steal.
  EXPECT_EQ(lostHp(enemy), 40);
  EXPECT_EQ(hero().attr.getHp(), 1030);
}

TEST_F(Buffs, APartnerUsesASkillAtOnceAndAMonsterWithinTenSeconds) {
  soldier.Skills = {skillOf(Focus)};
  start();
  UnitDataRecord caster = monster(1);
  caster.Skills = soldier.Skills;
  caster.Live = 100000;
  const MonsterBase &partner = addPartner(2), &enemy = spawn(caster, 3900);
  wait(0.5);
  EXPECT_NE(partner.buff(Focus), 0);
  // The partner has acted by now but the monster has not, as it waits a while before its first
  // skill. The player's own hero must not use one by himself at all.
  EXPECT_EQ(enemy.buff(Focus), 0);
  EXPECT_TRUE(waitUntil([&] { return enemy.buff(Focus) != 0; }, 10));
  EXPECT_EQ(hero().buff(Focus), 0);
}

}  // namespace
}  // namespace dusk::test
