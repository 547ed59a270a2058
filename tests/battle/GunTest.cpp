/*
 * Fires the hero's guns and special shots at monsters that stand still, and checks hits,
 * ammunition, reloading, aiming and the mark shown when ammunition runs out. The weapon is
 * configured through the soldier's record before start(); after that the tests press and release
 * the trigger and watch the live weapon, the bullets in the scene and the hud. Several tests
 * compare body counts from before and after, since a shot that has ended must leave no body in the
 * physics world.
 */
#include "battle/hero/BulletLackMark.h"
#include "battle/skill/SkillFactory.h"
#include "battle/weapon/BulletFactory.h"
#include "battle/world/Map.h"
#include "core/config/Screen.h"
#include "engine/render/Sprite.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

class Guns : public BattleTest {
 protected:
  // This is the record and not the weapon in the hero's hand, which clip() reads. Each test here
  // changes it before start().
  BattleWeaponRecord& weapon() { return soldier.takeWeapons.front(); }
  int clip() { return hero().curWeapon->getCurBulletNum(); }
  // Leaves the trigger held, so the gun fires again as soon as it has rounds; callers that don't
  // want this release it. A failed ASSERT leaves only this helper, and the test itself goes on.
  void emptyClip() {
    hero().setAttacking(true);
    ASSERT_TRUE(waitUntil([&] { return clip() == 0; }));
  }
};

struct GunCase {
  GunType type;
  int hits;  // on a walker 400 px away
};

class EveryGun : public Guns, public testing::WithParamInterface<GunCase> {};

TEST_P(EveryGun, FindsTheEnemyInFrontAndLeavesNothingBehind) {
  weapon() = gun(GetParam().type);
  start();
  const MonsterBase& target = dummy(kStartX + 400);
  const int bodies = bodyCount();
  hero().setAttacking(true);
  // Long enough for a single shot, which takes the clip from 10 to 9.
  frames(2);
  hero().setAttacking(false);
  // Time for bullets and blasts to end, so that the body count is back where it was. For the
  // shotgun only one pellet counts: the next ones are 20 degrees off, some 145 px away from the
  // line after 400 px.
  wait(1.5);
  EXPECT_EQ(lostHp(target), GetParam().hits * kGunDamage);
  EXPECT_EQ(hud->clip, 9);
  EXPECT_EQ(bodyCount(), bodies);
}

// A rocket strikes once itself, and its blast strikes body and head.
INSTANTIATE_TEST_SUITE_P(Guns, EveryGun,
                         testing::Values(GunCase{GunType::RifleGun, 1}, GunCase{GunType::SniperGun, 1},
                                         GunCase{GunType::ShotGun, 1}, GunCase{GunType::RocketGun, 3},
                                         GunCase{GunType::PistolGun, 1}, GunCase{GunType::GatlinGun, 1}));

TEST_F(Guns, AShotgunsSecondShotRepeatsTheSpreadForOneShell) {
  weapon() = gun(GunType::ShotGun);
  // At 100 the second shot is certain, which makes the result repeatable.
  weapon().shootTwoChance = 100;
  start();
  shoot(90);
  frames(2);
  std::multiset<float> headings;
  for (const BulletGun* pellet : all<BulletGun>()) headings.insert(*pellet->degree);
  // Five pellets, 20 degrees apart around the aim of 90, each heading there twice, for one round
  // from the clip.
  EXPECT_THAT(headings, testing::ElementsAre(50, 50, 70, 70, 90, 90, 110, 110, 130, 130));
  EXPECT_EQ(clip(), 9);
}

TEST_F(Guns, TappingIsNoFasterThanHolding) {
  start();
  for (int frame = 0; frame < 30; ++frame) {
    // Two frames pressed and two released make eight presses in 30 frames, yet only three rounds
    // may leave the clip.
    hero().setAttacking(frame % 4 < 2);
    frames(1);
  }
  EXPECT_EQ(clip(), 7);
}

TEST_F(Guns, AnEmptyClipReloadsUntilTheReserveIsGoneAndAgainAfterABox) {
  soldier.Ammunition = 12;
  start();
  const int reserve = hero().attr.getBulletCNumByType(GunType::RifleGun);
  emptyClip();
  // The reload takes a second: at 0.9 s the clip is still empty, and at 1.01 s ten rounds have
  // moved over from the reserve.
  wait(0.9);
  EXPECT_EQ(clip(), 0);
  wait(0.11);
  EXPECT_EQ(hud->reserve, reserve - 10);

  ASSERT_TRUE(waitUntil([&] { return hero().attr.isAllBulletNumLack(); }, 20));
  wait(3);
  EXPECT_TRUE(all<BulletGun>().empty());
  // Released before the box is used, so the seven new rounds stay in the clip to be counted.
  hero().setAttacking(false);
  tools().userProp(item::kAmmoBox, 7);
  wait(1.1);
  EXPECT_EQ(clip(), 7);
  EXPECT_EQ(tools().usePropNum(item::kAmmoBox), 1);
}

TEST_F(Guns, SwitchingDuringAReloadLosesNoAmmunition) {
  soldier.takeWeapons.push_back(gun(GunType::PistolGun));
  start();
  const int pistolReserve = hero().attr.getBulletCNumByType(GunType::PistolGun);
  emptyClip();
  hero().setAttacking(false);
  hero().switchWeapon();
  EXPECT_EQ(hero().animation, "generalidle_zlsq");
  // Longer than the rifle's reload, which was under way at the switch. It must not draw on the
  // pistol's reserve, and the rifle must come back with a full clip.
  wait(1.1);
  EXPECT_EQ(hero().attr.getBulletCNumByType(GunType::PistolGun), pistolReserve);
  hero().switchWeapon();
  EXPECT_EQ(hero().curWeapon->type, GunType::RifleGun);
  EXPECT_EQ(clip(), 10);
}

TEST_F(Guns, AHeroRevivedDuringAReloadCanFire) {
  // A reload of 60 s cannot finish within this test, so a shot soon after the revival proves that
  // the reload was not simply waited out. The trigger is still held from emptyClip.
  weapon().reloadTime = 60;
  start();
  emptyClip();
  hero().dead();
  hero().revive();
  ASSERT_TRUE(waitUntil([&] { return hero().alive; }));
  EXPECT_TRUE(waitUntil([&] { return !all<BulletGun>().empty(); }, 0.5));
}

TEST_F(Guns, TheAimSnapsOnThePadAndFollowsEnemiesOnlyUntilThePlayerAims) {
  addFloor(2, {kStartX + 100, kGround + 300, 300, 32});
  start();
  // 95 and 271 snap to straight up and straight down, while 280 is far enough off to stay. Facing
  // does not follow the raw stick: 95 leans left but he faces right, and 271 leans right but he
  // faces left.
  for (const auto& [stick, aim, facing] : {std::tuple{95.f, 90.f, 1}, {271, 270, -1}, {280, 280, 1}}) {
    hero().answerDegree(stick);
    EXPECT_EQ(hero().attackDeg, aim);
    EXPECT_EQ(hero().dir, facing);
  }
  hero().setAttacking(false);

  // Two nearer monsters that must be passed over: one behind the hero and one on the floor above.
  // The lock goes to the farther one in front, whose large life lets it survive the firing.
  dummy(kStartX - 100);
  place(dummy(0), kStartX + 300, kGround + 332);
  const MonsterBase& visible = dummy(kStartX + 900, 100000);
  EXPECT_EQ(hero().lockFrontMonster(), &visible);
  hero().setAttacking(true);
  EXPECT_NEAR(hero().attackDeg, 0, 1);
  // From here on the player's own aim holds, even while the hero walks on with the enemy still in
  // front.
  hero().answerDegree(80);
  walk(1, 0.3);
  EXPECT_EQ(hero().attackDeg, 80);
}

TEST_F(Guns, APiercingBulletPassesThroughThatManyAndStopsInTheNext) {
  weapon().penetrateTimes = 2;
  start();
  std::vector<const MonsterBase*> row;
  for (int i = 0; i < 4; ++i) row.push_back(&dummy(kStartX + 300 + 200.f * i));
  shoot();
  wait(1);
  // With penetrateTimes at 2 the bullet passes through the first two, is used up in the third,
  // which it still hurts, and never reaches the fourth.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(lostHp(*row[i]), i < 3 ? kGunDamage : 0) << i;
}

TEST_F(Guns, ABulletBouncesOffOneMonsterIntoAnother) {
  weapon().hitBounceTimes = 1;
  start();
  // The hero stands between the two, so the returning bullet crosses him and must not hurt him.
  const MonsterBase &front = dummy(kStartX + 300), &behind = dummy(kStartX - 300);
  shoot();
  wait(1);
  EXPECT_EQ(lostHp(front), kGunDamage);
  EXPECT_EQ(lostHp(behind), kGunDamage);
  EXPECT_EQ(lostHp(hero()), 0);
}

TEST_F(Guns, ABulletBouncesOffTwoFloorsAndBurstsOnTheThird) {
  weapon().bounceTimes = 2;
  weapon().time = 0;
  addFloor(-3, {0, kGround + 500, kRoomWidth, 32});
  start();
  shoot(60);
  const Handle bullet(all<BulletGun>().at(0));
  int turns = 0;
  bool rising = true;
  ASSERT_TRUE(waitUntil([&] {
    // exchange stores the present direction and returns the former one, so a turn is counted
    // whenever the two differ. The bullet is tested first because its body cannot be read once it
    // is gone.
    if (bullet && std::exchange(rising, bullet->body.velocity().y > 0) != (bullet->body.velocity().y > 0))
      ++turns;
    return !bullet;
  }));
  EXPECT_EQ(turns, 2);
}

// A plain blast leaves the shot's hit image in its place, which fades out within a frame. The shot itself is
// gone at once, body and all, so that it takes part in no later step.
TEST_F(Guns, APlainBlastLeavesItsHitInItsPlaceForAFrame) {
  start();
  const MonsterBase& target = dummy(kStartX + 400);
  const int bodies = bodyCount();
  shoot();
  const Handle bullet(all<BulletGun>().at(0));
  Vec2 last = bullet->worldPosition();
  ASSERT_TRUE(waitUntil([&] {
    // The position has to be noted while the bullet exists; the last one noted can be a frame old,
    // hence the 40 px of tolerance below.
    if (bullet) last = bullet->worldPosition();
    return !bullet;
  }));
  EXPECT_EQ(lostHp(target), kGunDamage);
  EXPECT_EQ(bodyCount(), bodies);
  const auto hits = [this] {
    std::vector<const Sprite*> found;
    for (const Sprite* sprite : all<Sprite>())
      if (sprite->frame() && sprite->frame()->name == "bullet-hit.png" && sprite->isShown())
        found.push_back(sprite);
    return found;
  };
  ASSERT_EQ(hits().size(), 1);
  EXPECT_NEAR(glm::distance(hits()[0]->worldPosition(), last), 0, 40);
  frames(2);
  EXPECT_TRUE(hits().empty());
}

TEST_F(Guns, AHomingBulletTurnsRoundAndFindsANewGoalWhenItsFirstDies) {
  start();
  MonsterBase &near = dummy(kStartX - 400), &far = dummy(kStartX - 900);
  // Points up and to the right, while both monsters are on the left, so a hit needs a real turn.
  hero().answerDegreeNoRevise(80);
  BulletFactory::createTraceBullet(hero());
  wait(0.2);
  // Dies with the bullet still in flight, which has to pick the far monster instead.
  near.dead();
  EXPECT_TRUE(waitUntil([&] { return lostHp(far) == kGunDamage; }, 3));
}

TEST_F(Guns, ABulletStillHurtsAfterItsShooterIsGone) {
  start();
  MonsterBase& shooter = dummy(kStartX + 600);
  BulletFactory::createBullet({.owner = shooter,
                               .position = shooter.position(),
                               .degree = 180,
                               .speed = 600,
                               .damage = 70,
                               .accuracy = 1});
  // The shooter goes while the bullet is under way: 600 px at 600 px/s take about a second. The
  // damage has to arrive without it.
  shooter.removeSelf_();
  wait(1.5);
  EXPECT_EQ(hud->hp, kHeroLife - 70);
}

TEST_F(Guns, TheMissileRainFallsThroughStoreysForThreeSeconds) {
  addFloor(2, {0, kGround + 400, kRoomWidth, 32});
  start();
  std::vector<const MonsterBase*> crowd;
  // Eight monsters from x = 400 to 1800, with enough life that none dies and the whole damage can
  // be added up.
  for (float x = 400; x < 2000; x += 200) crowd.push_back(&dummy(x, 100000));
  const int bodies = bodyCount();
  SkillFactory::createMissileSkill(hero());
  // Missiles are still about just before the three seconds are over, and 1.5 s later the last has
  // gone with its body.
  wait(2.9);
  EXPECT_FALSE(all<BulletMissile>().empty());
  wait(1.5);
  EXPECT_EQ(bodyCount(), bodies);
  int damage = 0;
  for (const MonsterBase* unit : crowd) damage += lostHp(*unit);
  // More than the worth of a hundred gun hits, spread over the crowd below the upper floor.
  EXPECT_GT(damage, 20 * 5 * kGunDamage);
  EXPECT_EQ(lostHp(hero()), 0);
}

TEST_F(Guns, AMissileWithoutASpeedIsThrown) {
  start();
  const auto& missile =
      tools().map().addChildByHeroZOrder(make<BulletMissile>(BulletRecord{.position = {2000, 600}}));
  // The record gives only a position, so the sideways speed must come from the missile itself, and
  // only its range is checked.
  EXPECT_THAT(missile.body.velocity().x, testing::AllOf(testing::Ge(31), testing::Le(60)));
}

TEST_F(Guns, TheOutOfAmmunitionMarkGoesOnceTheStageIsCleared) {
  addObject("food", "", {500, kGround + 50, 0, 0});
  start();
  hero().showBulletLack();
  wait(0.5);
  EXPECT_TRUE(hero().isBulletLackShown());
  control->pass = true;
  // The mark need not react in the same frame, but must have noticed the flag after 0.11 s.
  wait(0.11);
  EXPECT_FALSE(hero().isBulletLackShown());
}

// Words cut off by the screen's edge tell nothing: the mark stays on the screen wherever the hero stands.
TEST_F(Guns, TheOutOfAmmunitionMarkStaysOnTheScreen) {
  addFloor(2, {0, 880, 700, 20});
  start();
  // The left edge, the height of the upper floor, whose surface is at 880 + 20 = 900, and both at
  // once.
  for (const Vec2& spot : {Vec2(40, kGround), Vec2(300, 900), Vec2(40, 900)}) {
    place(hero(), spot.x, spot.y);
    hero().showBulletLack();
    wait(0.5);
    const auto& children = hero().children();
    // The mark is looked up by type, because the hero has other children and their order is not
    // fixed here.
    const auto mark = std::ranges::find_if(
        children, [](const Node* child) { return dynamic_cast<const BulletLackMark*>(child) != nullptr; });
    ASSERT_NE(mark, children.end());
    const Rect shown = (*mark)->children().front()->worldRect();
    EXPECT_GE(shown.x, 0) << spot.x << "," << spot.y;
    EXPECT_LE(shown.top(), Screen::height()) << spot.x << "," << spot.y;
  }
}

}  // namespace
}  // namespace dusk::test
