// The player's vehicles and the ride.

#include "battle/ai/MonsterAI.h"
#include "battle/skill/MonsterBuff.h"
#include "battle/weapon/Bullets.h"
#include "support/BattleTest.h"

namespace dusk::test {
namespace {

constexpr int kTank = 126;
constexpr int kBeamer = 130;
constexpr int kGunship = 131;
// A direction for walk(), beside 1 for right and -1 for left.
constexpr int kUp = 2;

class VehicleTest : public BattleTest {
 protected:
  // Its rocket does 200, its gun 100 and its ram 300.
  void startWith(int pathId) {
    // Has to be filled in before start(). The lowest and highest damage of each weapon are equal,
    // so hits can be compared with exact numbers.
    soldier.cardData = {.pathId = pathId,
                        .speed = 400,
                        .baseDamage = 100,
                        .attackLow1 = 200,
                        .attackMax1 = 200,
                        .attackLow2 = 100,
                        .attackMax2 = 100,
                        .attackLow3 = 300,
                        .attackMax3 = 300,
                        .shootDelay1 = 0.5,
                        .shootDelay2 = 0.5};
    start();
    // Kept from the start, because hero() returns the vehicle during the ride.
    rider = &hero();
  }
  void ride(int pathId) {
    startWith(pathId);
    rider->upZaiju();
    wait(0.3);
  }
  // The body's speed is in physics units; PTM_RATIO turns it into the map units that .speed is
  // given in.
  float speed() { return hero().getXSpeed() * PTM_RATIO; }

  Handle<Hero> rider;
};

TEST_F(VehicleTest, TheVehicleStandsInForTheHeroUntilHeDismounts) {
  // The hero needs a skill before the battle starts, as its cooldown is set further down through
  // Skills[0].
  soldier.Skills.push_back({});
  startWith(kTank);
  MonsterBase& walker = spawn(1, 3500);
  // The rider is hurt first, so that the vehicle's untouched life and the 7000 still missing
  // afterwards show two separate lives.
  strike(walker, *rider, 7000);
  rider->data->Skills[0].time = 30;
  wait(0.5);
  // Counted before mounting and compared at the end, so that a body left behind by the vehicle or
  // by the change would show.
  const int bodies = bodyCount();

  rider->upZaiju();
  const Handle<Hero> vehicle = &hero();
  EXPECT_TRUE(vehicle->isCard);
  EXPECT_EQ(units().tempHero.at(1), rider);
  EXPECT_EQ(walker.target(), vehicle.get());
  EXPECT_EQ(lostHp(*vehicle), 0);
  walk(1, 1);
  const float x = vehicle->position().x;
  EXPECT_GT(x, kStartX + 300);

  rider->downZaiju();
  wait(0.5);
  // The handle turns empty once the vehicle is gone, where a plain pointer would dangle.
  EXPECT_FALSE(vehicle);
  EXPECT_EQ(&hero(), rider.get());
  EXPECT_EQ(walker.target(), rider.get());
  EXPECT_NEAR(rider->position().x, x, 1);
  EXPECT_NEAR(rider->getMinY(), kGround, 2);
  EXPECT_EQ(lostHp(*rider), 7000);
  EXPECT_EQ(rider->getSkillCDTimeById(1), 0);
  EXPECT_EQ(bodyCount(), bodies);
}

TEST_F(VehicleTest, SticksThatAreLetGoDuringTheRideAreNotHeldAfterIt) {
  startWith(kTank);
  // Both sticks are held while mounting, and the vehicle takes them over. They are released on the
  // vehicle only, so the rider must not get his old state back.
  hero().setAttacking(true);
  hero().answerMoving(true, 1);
  rider->upZaiju();
  EXPECT_TRUE(hero().attacking);
  hero().setAttacking(false);
  hero().answerMoving(false);
  rider->downZaiju();
  EXPECT_FALSE(rider->attacking);
  EXPECT_FALSE(rider->moving);
}

TEST_F(VehicleTest, AWreckEndsTheRideAndNotTheBattle) {
  ride(kTank);
  strike(dummy(3000), hero(), 10 * kHeroLife);
  wait(0.2);
  // The wreck is reported with a delay: not yet after 0.2 seconds, and once after 2.2. The rider
  // stays unhurt and the battle goes on.
  EXPECT_EQ(hud->wrecks, 0);
  wait(2);
  EXPECT_EQ(hud->wrecks, 1);
  EXPECT_EQ(control->defeats, 0);
  rider->downZaiju();
  EXPECT_TRUE(hero().alive);
}

TEST_F(VehicleTest, ItGathersSpeedRollsOutAndIsSlowedTwice) {
  ride(kTank);
  walk(1, 5 * kFrameTime);
  // Five frames bring 150, which is 30 a frame, up to the limit of 400. After the stick is let go,
  // four frames take 100 off again.
  EXPECT_NEAR(speed(), 150, 1);
  walk(1, 0.5);
  EXPECT_NEAR(speed(), 400, 1);
  frames(4);
  EXPECT_NEAR(speed(), 300, 1);
  wait(0.3);
  EXPECT_NEAR(speed(), 0, 0.01);

  hero().buffManager->addBuff({.effectType = Buff_Type::Slow, .effect = 50, .time = 5});
  walk(-1, 0.5);
  // The slowdown of 50 percent counts twice: 400 becomes 200 and then 100.
  EXPECT_NEAR(speed(), -100, 1);
}

TEST_F(VehicleTest, ItRamsOnlyWhileItDrives) {
  ride(kTank);
  // Close enough to touch the standing tank, yet half a second of contact must cost nothing.
  MonsterBase& walker = dummy(kStartX + 90);
  wait(0.5);
  EXPECT_EQ(lostHp(walker), 0);
  place(walker, kStartX + 250);
  ASSERT_TRUE(waitUntil([&] {
    // The stick is pushed again at each check, so the tank keeps driving until it hits.
    hero().answerMoving(true, 1);
    return lostHp(walker) > 0;
  }));
  EXPECT_GE(lostHp(walker), 300);
}

TEST_F(VehicleTest, ItTiltsOnASlopeAndStillFiresWhereTheStickPoints) {
  MapObject& ramp = addFloor(2, {kStartX + 200, kGround, 0, 0});
  // The points are relative to the floor's corner, with negative y going up. A rise of 364 over
  // 1000 is a slope of 20 degrees, which the vehicle shows as -20.
  ramp.polylinePoints = {{0, 0}, {1000, -364}, {1000, 0}};
  ride(kTank);
  walk(1, 1.5);
  EXPECT_NEAR(hero().rotateDeg, -20, 2);
  EXPECT_EQ(hero().standObj->id, 2);
  shoot(60);
  // If the tilt were added to the aim, the rocket would fly at 40 or 80 degrees.
  EXPECT_NEAR(*all<BulletRocket>().at(0)->degree, 60, 2);
}

TEST_F(VehicleTest, ItJumpsAgainOnlyAfterLanding) {
  ride(kTank);
  for (int jump = 0; jump < 2; ++jump) {
    hero().jump();
    wait(0.3);
    // This second jump comes in mid-air and must change nothing: the height after 0.6 seconds is
    // that of a single jump. The next round shows that landing allows a new one.
    hero().jump();
    wait(0.3);
    EXPECT_NEAR(hero().getMinY(), kGround + 330, 20);
    ASSERT_TRUE(waitUntil([this] { return !hero().jumping; }));
    wait(0.1);
  }
}

TEST_F(VehicleTest, EachWeaponAimsWithinItsWindow) {
  ride(kTank);
  // Weapon 1 reaches from 20 degrees below the horizon to 50 above it, so 60 becomes 50 and 300
  // becomes 340. To the left the window is mirrored, 130 to 200. Weapon 2 gets as low as 315 and
  // still allows 80.
  const std::tuple<int, float, float> cases[] = {{1, 60, 50},   {1, 30, 30},   {1, 300, 340}, {1, 350, 350},
                                                 {1, 100, 130}, {1, 260, 200}, {2, 80, 80},   {2, 280, 315}};
  for (const auto& [weapon, stick, aim] : cases) {
    hero().switchWeapon(weapon);
    hero().answerDegree(stick);
    EXPECT_NEAR(hero().attackDeg, aim, 0.1) << "weapon " << weapon << " at " << stick;
  }
}

class EveryVehicleTest : public VehicleTest, public testing::WithParamInterface<int> {};

TEST_P(EveryVehicleTest, HitsWithBothWeapons) {
  ride(GetParam());
  // The beamer's weapons point down, and the gunship's guns a little down.
  if (hero().isPlane()) hero().setPositionWithBody({kStartX, kGround + (GetParam() == kBeamer ? 400 : 200)});
  std::vector<MonsterBase*> crowd;
  // A row of ten covers 540 units, so a weapon need not hit one exact spot. Their 100000 life
  // keeps them standing through both weapons.
  for (int i = 0; i < 10; ++i)
    crowd.push_back(&dummy(kStartX + 60 * i + (GetParam() == kBeamer ? -200 : 300), 100000));
  for (const int weapon : {1, 2}) {
    // Life is refilled so that the second weapon is not credited with the damage of the first.
    for (MonsterBase* unit : crowd) unit->attr.setNowHp(unit->attr.maxHp);
    hero().switchWeapon(weapon);
    shoot(350);
    wait(1);
    int worst = 0;
    for (const MonsterBase* unit : crowd) worst = std::max(worst, lostHp(*unit));
    EXPECT_GE(worst, weapon == 1 ? 200 : 100) << "weapon " << weapon;
  }
}

// The end of Range is exclusive, hence the + 1 that includes the gunship.
INSTANTIATE_TEST_SUITE_P(All, EveryVehicleTest, testing::Range(kTank, kGunship + 1));

TEST_F(VehicleTest, AnAircraftFliesThroughFloorsStaysInTheMapAndSetsItsRiderDownOnAFloor) {
  // The floor spans kStartX - 100 to kStartX + 300 with its top at 932. The climb to 1500 leads
  // through it, and at the end the rider stands on it.
  addFloor(2, {kStartX - 100, 900, 400, 32});
  ride(kGunship);
  EXPECT_EQ(ConstScreenCamera(), ConstScreenCameraLeftPlane());
  walk(kUp, 5);
  EXPECT_NEAR(hero().position().y, 1500, 10);
  EXPECT_EQ(hero().dir, 1);
  walk(-1, 4);
  EXPECT_NEAR(hero().position().x, 100, 10);
  EXPECT_EQ(ConstScreenCamera(), ConstScreenCameraRightPlane());

  rider->downZaiju();
  wait(1);
  EXPECT_EQ(ConstScreenCamera(), ConstScreenCameraRight());
  // The aircraft was at x 100, where this floor does not reach. The rider lands in the middle of
  // the floor instead, at kStartX - 100 + 400 / 2.
  EXPECT_NEAR(rider->position().x, kStartX + 100, 1);
  EXPECT_NEAR(rider->getMinY(), 932, 2);
}

TEST_F(VehicleTest, AnAircraftIgnoresTheJumpAndStillRams) {
  ride(kGunship);
  MonsterBase& walker = dummy(kStartX + 300);
  const float height = hero().position().y;
  hero().jump();
  walk(1, 1);
  // Unchanged height after the jump and a second of flight means that the jump was ignored, and
  // gravity too.
  EXPECT_NEAR(hero().position().y, height, 1);
  EXPECT_GE(lostHp(walker), 300);
}

}  // namespace
}  // namespace dusk::test
