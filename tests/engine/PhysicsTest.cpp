#include "engine/physics/PhysicsNode.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"

namespace dusk::test {
namespace {

class Physics : public EngineTest {
 protected:
  Physics() {
    floor = world->createBody({.type = BodyType::Static});
    floor.addFixture({.shape = BoxShape{1000, 20}, .categoryBits = kFloor});
  }

  Body dropBox() {
    Body box = world->createBody({.position = {0, 60}});
    box.addFixture({.shape = BoxShape{32, 32}, .categoryBits = kBox});
    return box;
  }

  void steps(int count) {
    while (count-- > 0) world->step(1 / 60.f, 1, 1);
  }

  static constexpr int kFloor = 1, kBox = 2;
  std::unique_ptr<PhysicsWorld> world = std::make_unique<PhysicsWorld>(Vec2{0, -60}, 32);
  Body floor;
};

TEST_F(Physics, AContactEndsWithTheNormalItBeganWithAndWithoutTheDestroyedOwner) {
  std::vector<Contact> seen;
  const auto record = [&](const Contact& c) { seen.push_back(c.a.categoryBits == kFloor ? c : c.swapped()); };
  world->setContactHandlers(record, record);
  auto& node = scene().add<PhysicsNode>();
  node.bindBody(dropBox());
  steps(60);
  frames(1);
  EXPECT_NEAR(node.position().y, 26, 1);

  node.removeFromParent();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].b.owner(), &node);
  EXPECT_EQ(seen[1].b.owner(), nullptr);
  EXPECT_EQ(seen[0].normal, Vec2(0, 1));
  EXPECT_EQ(seen[1].normal, Vec2(0, 1));
  EXPECT_EQ(world->bodyCount(), 1);
}

TEST_F(Physics, DestructionInsideAContactWaitsForTheEndOfTheStep) {
  Body box = dropBox();
  Fixture extra = box.addFixture({.shape = CircleShape{4}});
  world->setContactHandlers(
      [&](const Contact&) {
        extra.destroy();
        box.reset();
        box.reset();
      },
      {});
  steps(60);
  EXPECT_FALSE(extra);
  EXPECT_EQ(world->bodyCount(), 1);
}

// A shot that its hit removes before the step still takes part in that step, as it would had the hit come
// inside the step: a battle's shot, all but weightless, gives the unit it struck a push of its own, and none
// after that step.
TEST_F(Physics, AShotRemovedByItsHitPushesWhatItTouchesForThatStepAlone) {
  constexpr int kShot = 4, kTarget = 8;
  Body target = world->createBody({.position = {0, 140}, .gravity = false});
  target.addFixture({.shape = BoxShape{32, 32}, .categoryBits = kTarget, .maskBits = kShot});
  Body shot = world->createBody({.position = {20, 140}, .gravity = false});
  shot.addFixture({.shape = BoxShape{16, 4}, .density = 1e-6f, .categoryBits = kShot, .maskBits = kTarget});
  shot.setVelocity({-30, 0});
  int hits = 0;
  world->setContactHandlers(
      [&](const Contact&) {
        ++hits;
        shot.reset();
      },
      {});
  steps(1);
  EXPECT_EQ(hits, 1);
  EXPECT_FALSE(shot);
  EXPECT_EQ(world->bodyCount(), 2);
  const Vec2 pushed = target.velocity();
  EXPECT_LT(pushed.x, 0);
  EXPECT_GT(pushed.x, -1e-3f);
  steps(3);
  EXPECT_EQ(target.velocity(), pushed);
}

TEST_F(Physics, CreationInsideAContactIsAnErrorThatLeavesTheWorldUsable) {
  const Body box = dropBox();
  world->setContactHandlers([&](const Contact&) { dropBox(); }, {});
  EXPECT_THROW(steps(60), std::logic_error);
  steps(1);
  EXPECT_TRUE(dropBox());
}

TEST_F(Physics, BodiesOutliveTheirWorld) {
  Body box = dropBox();
  Fixture fixture = box.fixtures().front();
  world.reset();
  box.applyImpulse({1, 1});
  fixture.destroy();
  EXPECT_FALSE(box);
  EXPECT_FALSE(fixture);
}

TEST_F(Physics, OnlyStaticFixturesOfTheNamedCategoriesBlockALine) {
  const Body box = dropBox();
  const auto clear = [&](Vec2 from, Vec2 to, int bits) { return world->isLineClearOfStatic(from, to, bits); };
  EXPECT_TRUE(clear({-100, 60}, {100, 60}, kFloor));
  EXPECT_TRUE(clear({-100, 60}, {100, 60}, kBox)) << "a moving body is not looked at";
  EXPECT_FALSE(clear({100, 60}, {100, -60}, kFloor));
  EXPECT_TRUE(clear({100, 60}, {100, -60}, kBox));
  EXPECT_TRUE(clear({100, 60}, {100, 60}, kFloor));

  Body wall = world->createBody({.type = BodyType::Static, .position = {0, 200}});
  Fixture face = wall.addFixture({.shape = BoxShape{20, 100}, .isSensor = true, .categoryBits = kBox});
  EXPECT_FALSE(clear({-100, 200}, {100, 200}, kBox));
  wall.setTransform({300, 200}, 0);
  EXPECT_TRUE(clear({-100, 200}, {100, 200}, kBox)) << "the index follows a static body that is moved";
  EXPECT_FALSE(clear({200, 200}, {400, 200}, kBox));
  wall.setActive(false);
  EXPECT_TRUE(clear({200, 200}, {400, 200}, kBox));
  wall.setActive(true);
  face.setFilter(kFloor, -1);
  EXPECT_TRUE(clear({200, 200}, {400, 200}, kBox));
  EXPECT_FALSE(clear({200, 200}, {400, 200}, kFloor));
  face.destroy();
  EXPECT_TRUE(clear({200, 200}, {400, 200}, kFloor));
  wall.addFixture({.shape = CircleShape{30}, .categoryBits = kFloor});
  EXPECT_FALSE(clear({200, 200}, {400, 200}, kFloor));
  wall.reset();
  EXPECT_TRUE(clear({200, 200}, {400, 200}, kFloor));
}

// A crowd of shots through a target and into the floor. Out of the broad phase while nothing that they touch
// is near, they meet the target and the floor as they would in it and keep their mass for a push. In it or
// out of it, they pair with each other only where Box2D sweeps them back from the floor itself.
TEST_F(Physics, ShotsKeptApartUntilNearATargetMeetWhatTheyWouldHaveMet) {
  constexpr int kShot = 4, kTarget = 8, kShots = 40;
  const auto fly = [&](bool apart) {
    world = std::make_unique<PhysicsWorld>(Vec2{0, -60}, 32);
    floor = world->createBody({.type = BodyType::Static});
    floor.addFixture({.shape = BoxShape{4000, 20}, .categoryBits = kFloor});
    Body target = world->createBody({.position = {0, 140}, .gravity = false});
    target.addFixture(
        {.shape = BoxShape{40, 80}, .isSensor = true, .categoryBits = kTarget, .maskBits = kShot});
    std::vector<Body> shots;
    for (int i = 0; i < kShots; ++i) {
      shots.push_back(world->createBody({.position = {-1300.f + i % 4, 400},
                                         .angle = -10,
                                         .gravity = false,
                                         .pairsOnlyNearTargets = apart}));
      shots.back().addFixture({.shape = BoxShape{20, 6},
                               .density = 0.001f,
                               .restitution = 1,
                               .categoryBits = kShot,
                               .maskBits = kTarget + kFloor});
      shots.back().setVelocity({25, -5});
    }
    const float mass = shots.front().mass();
    int met = 0;
    int landed = 0;
    world->setContactHandlers(
        [&](const Contact& contact) {
          const int other = contact.a.categoryBits == kShot ? contact.b.categoryBits : contact.a.categoryBits;
          ++(other == kTarget ? met : landed);
        },
        {});
    steps(2);
    EXPECT_EQ(shots.front().mass(), mass);
    EXPECT_EQ(shots.front().fixtures().front().categoryBits(), kShot);
    steps(160);
    float lowest = 1000;
    for (const Body& shot : shots) lowest = std::min(lowest, shot.position().y);
    EXPECT_GT(lowest, 10);  // none slipped through the floor
    return std::tuple(met, landed, world->spending().rejectedPairs, world->spending().rejectedKinPairs);
  };
  const auto [metInTheBroadPhase, landedInTheBroadPhase, rejectedInTheBroadPhase, kinInTheBroadPhase] =
      fly(false);
  const auto [met, landed, rejected, kin] = fly(true);
  EXPECT_EQ(metInTheBroadPhase, kShots);
  EXPECT_EQ(landedInTheBroadPhase, kShots);
  EXPECT_EQ(met, kShots);
  EXPECT_EQ(landed, kShots);
  // Each shot's bounce pairs it once with the rest of the crowd, which it passes at that moment.
  EXPECT_LE(kinInTheBroadPhase, kShots * (kShots - 1));
  EXPECT_LE(kin, kShots * (kShots - 1));
  EXPECT_EQ(rejectedInTheBroadPhase, kinInTheBroadPhase);
  EXPECT_EQ(rejected, kin);
}

// A crowd whose members never touch each other walks over a floor, through a gate and back. None pairs with
// another, while each stands on the floor and passes the gate as it would alone: also when it has turned, has
// been switched off and on, or has stopped touching the gate.
TEST_F(Physics, ACrowdThatNeverTouchesItselfDoesNotPairWithItself) {
  constexpr int kWalker = 4, kGate = 8, kCrowd = 30, kStopped = 0, kBlind = 1;
  Body gate = world->createBody({.type = BodyType::Static, .position = {200, 60}});
  gate.addFixture({.shape = BoxShape{10, 100}, .isSensor = true, .categoryBits = kGate, .maskBits = kWalker});
  std::vector<Body> crowd;
  for (int i = 0; i < kCrowd; ++i) {
    crowd.push_back(world->createBody({.position = {-100.f + i, 26}}));
    crowd.back().addFixture({.shape = BoxShape{32, 32}, .categoryBits = kWalker, .maskBits = kFloor + kGate});
    crowd.back().setVelocity({4, 0});
  }
  std::vector<int> landings(kCrowd);
  std::vector<int> passes(kCrowd);
  const auto walker = [&](const Contact& contact) {
    const Body* found = nullptr;
    for (const ContactSide& side : {contact.a, contact.b})
      for (const Body& body : crowd)
        if (body.fixtures().front() == side.fixture) found = &body;
    return static_cast<int>(found - crowd.data());
  };
  world->setContactHandlers(
      [&](const Contact& contact) {
        const int other = contact.a.categoryBits == kWalker ? contact.b.categoryBits : contact.a.categoryBits;
        ++(other == kGate ? passes : landings)[walker(contact)];
      },
      {});
  float lowest = 1000;
  float highest = 0;
  for (int step = 0; step < 480; ++step) {
    if (step == 10) crowd[kBlind].fixtures().front().setMaskBits(kFloor);
    if (step == 20) crowd[kStopped].setActive(false);
    if (step == 40) crowd[kStopped].setActive(true);
    if (step == 240)
      for (Body& body : crowd) body.setVelocity({-4, 0});
    steps(1);
    for (const Body& body : crowd) {
      lowest = std::min(lowest, body.position().y);
      highest = std::max(highest, body.position().y);
    }
  }
  EXPECT_EQ(world->spending().rejectedPairs, 0u);
  EXPECT_GT(lowest, 25);
  EXPECT_LT(highest, 27);
  for (int i = 0; i < kCrowd; ++i) {
    EXPECT_EQ(landings[i], i == kStopped ? 2 : 1) << i;
    EXPECT_EQ(passes[i], i == kBlind ? 0 : 2) << i;
    EXPECT_LT(crowd[i].position().x, 0) << i;
  }
}

// A shot out of the broad phase looks for a static wall where the wall was last placed.
TEST_F(Physics, AShotKeptApartMeetsAStaticWallPlacedInItsWay) {
  constexpr int kShot = 4, kWall = 8;
  Body wall = world->createBody({.type = BodyType::Static, .position = {300, 2000}});
  wall.addFixture({.shape = BoxShape{20, 200}, .categoryBits = kWall, .maskBits = kShot});
  Body shot = world->createBody({.position = {0, 200}, .gravity = false, .pairsOnlyNearTargets = true});
  shot.addFixture({.shape = BoxShape{10, 4}, .isSensor = true, .categoryBits = kShot, .maskBits = kWall});
  shot.setVelocity({10, 0});
  int met = 0;
  world->setContactHandlers([&](const Contact&) { ++met; }, {});
  steps(10);
  wall.setTransform({300, 200}, 0);
  steps(60);
  EXPECT_EQ(met, 1);
}

// The index follows each moving target, also after others have left it.
TEST_F(Physics, AShotKeptApartMeetsATargetThatMovesIntoItsWay) {
  constexpr int kShot = 4, kTarget = 8;
  std::vector<Body> targets;
  for (int i = 0; i < 3; ++i) {
    targets.push_back(world->createBody({.position = {300, 1000.f + 200 * i}, .gravity = false}));
    targets.back().addFixture(
        {.shape = BoxShape{20, 100}, .isSensor = true, .categoryBits = kTarget, .maskBits = kShot});
  }
  Body shot = world->createBody({.position = {0, 200}, .gravity = false, .pairsOnlyNearTargets = true});
  shot.addFixture({.shape = BoxShape{10, 4}, .isSensor = true, .categoryBits = kShot, .maskBits = kTarget});
  int met = 0;
  world->setContactHandlers([&](const Contact&) { ++met; }, {});
  targets[0].reset();
  // Both reach the crossing after a second.
  targets[2].setVelocity({0, -37.5});
  shot.setVelocity({9.375, 0});
  steps(90);
  EXPECT_EQ(met, 1);
}

// A shot quick enough to reach two targets in one step meets the nearer first, whichever was made first; two
// targets that it reaches at once are met in the order in which they were made. No body elsewhere changes
// that, nor a nearer one whose contacts no handler hears.
TEST_F(Physics, AShotMeetsWhatLiesNearestAlongItsWayFirst) {
  constexpr int kShot = 4, kTarget = 8, kUnheard = 16;
  struct Case {
    std::vector<float> targetsX;  // in the order in which they are made
    float shotY;
    bool farBody;
    bool unheardNearest = false;
    std::vector<int> met;  // the targets, as places in that order; -1 for anything else
  };
  const Case cases[] = {
      {{300, 320}, 200, false, false, {0, 1}},
      {{320, 300}, 200, false, false, {1, 0}},
      {{320, 300}, 200, true, false, {1, 0}},
      {{320, 300}, 200, false, true, {1, 0}},
      // Both stand as near: the older first.
      {{300, 300}, 200, false, false, {0, 1}},
  };
  for (const Case& c : cases) {
    world = std::make_unique<PhysicsWorld>(Vec2{0, -60}, 32);
    Body far;
    if (c.farBody) {
      far = world->createBody({.type = BodyType::Static, .position = {-100'000, 100'000}});
      far.addFixture({.shape = BoxShape{64, 64}, .categoryBits = kFloor, .maskBits = 0});
    }
    std::vector<Body> targets;
    for (const float x : c.targetsX) {
      targets.push_back(world->createBody({.position = {x, 200}, .gravity = false}));
      targets.back().addFixture(
          {.shape = BoxShape{100, 100}, .isSensor = true, .categoryBits = kTarget, .maskBits = kShot});
    }
    Body unheard;
    if (c.unheardNearest) {
      unheard = world->createBody({.position = {290, 200}, .gravity = false});
      unheard.addFixture(
          {.shape = BoxShape{100, 100}, .isSensor = true, .categoryBits = kUnheard, .maskBits = kShot});
      world->setContactHearing([](int a, int b, bool) { return a != kUnheard && b != kUnheard; });
    }
    Body shot = world->createBody({.position = {214, c.shotY}, .gravity = false});
    shot.addFixture(
        {.shape = BoxShape{20, 4}, .isSensor = true, .categoryBits = kShot, .maskBits = kTarget + kUnheard});
    // From clear of both to inside both in one step.
    shot.setVelocity({120, 0});
    std::vector<int> met;
    world->setContactHandlers(
        [&](const Contact& contact) {
          const Fixture target = contact.a.categoryBits == kShot ? contact.b.fixture : contact.a.fixture;
          const auto made =
              std::ranges::find(targets, target, [](const Body& t) { return t.fixtures().front(); });
          met.push_back(made == targets.end() ? -1 : static_cast<int>(made - targets.begin()));
        },
        {});
    steps(2);
    EXPECT_EQ(met, c.met) << c.targetsX[0] << " " << c.targetsX[1] << " " << c.farBody << " "
                          << c.unheardNearest;
  }
}

// A box that never rests lies on the floor without being pushed off it, so it stands exactly where it stood
// while it is a sensor for a step and solid again.
TEST_F(Physics, AContactMadeSolidAgainWhereItStoodTouchesAsBefore) {
  Body box = world->createBody({.position = {0, 20}, .gravity = false});
  Fixture fixture = box.addFixture({.shape = BoxShape{32, 32}, .categoryBits = kBox, .neverRests = true});
  int begun = 0;
  int ended = 0;
  world->setContactHandlers([&](const Contact&) { ++begun; }, [&](const Contact&) { ++ended; });
  steps(1);
  ASSERT_EQ(world->contactsOf(box).size(), 1u);
  fixture.setSensor(true);
  steps(1);
  EXPECT_TRUE(world->contactsOf(box).empty());
  fixture.setSensor(false);
  steps(1);
  EXPECT_EQ(world->contactsOf(box).size(), 1u);
  EXPECT_EQ(box.position(), Vec2(0, 20));
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(ended, 0);
}

// Two bodies on a hinge never touch, however their boxes meet; the hinged one still meets the floor.
TEST_F(Physics, HingedBodiesNeverTouchEachOther) {
  Body base = world->createBody({.position = {0, 60}, .gravity = false});
  base.addFixture({.shape = BoxShape{32, 32}, .categoryBits = kBox});
  Body arm = world->createBody({.position = {0, 60}});
  arm.addFixture({.shape = BoxShape{40, 8}, .categoryBits = kBox});
  base.hinge(arm, 1);
  int hingedMet = 0;
  int floorMet = 0;
  world->setContactHandlers(
      [&](const Contact& contact) {
        ++(contact.a.categoryBits == contact.b.categoryBits ? hingedMet : floorMet);
      },
      {});
  for (int step = 0; step < 60; ++step) {
    // Quick enough to leave its box in every step, so that its pairs are looked for again and again.
    base.setVelocity({step % 20 < 10 ? 20.f : -20.f, -2});
    steps(1);
  }
  EXPECT_EQ(hingedMet, 0);
  EXPECT_GE(floorMet, 1);
}

TEST_F(Physics, APolygonWithoutAreaIsRefused) {
  EXPECT_THROW(floor.addFixture({.shape = PolygonShape{{{0, 0}, {10, 10}, {20, 20}}}}),
               std::invalid_argument);
  EXPECT_THROW(floor.addFixture({.shape = PolygonShape{}}), std::invalid_argument);
}

}  // namespace
}  // namespace dusk::test
