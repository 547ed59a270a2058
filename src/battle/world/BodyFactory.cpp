/*
 * Makes the battle's physics world and its bodies, and settles through category and mask bits what
 * each of them can touch. The world and the queue of discarded bodies live together in one object
 * of the game context, which createWorld replaces as a whole. Bodies given up during a step pass
 * through preRemoveBody into that queue, and updateBodys destroys them once the step is over.
 */
#include "battle/world/BodyFactory.h"

#include <numbers>

#include "engine/base/Context.h"

namespace dusk {
namespace BodyFactory {
namespace {

constexpr Vec2 kGravity{0, -60};
constexpr float kBulletDensity = 0.000001f;

struct Physics {
  // Declared first, so that the world goes before them and ends no contacts.
  std::vector<Body> delayRemoveBodys;
  PhysicsWorld world{kGravity, PTM_RATIO};
};

Physics& physics() { return gameContext().get<Physics>(); }

Body createWith(const BodyDef& def, const FixtureSpec& fixture) {
  Body body = world().createBody(def);
  body.addFixture(fixture);
  return body;
}

// The zero density matters where the sensor is put on a unit's own body: it adds no weight there.
FixtureSpec hitSensor(Shape shape, bool heroSide) {
  return {.shape = std::move(shape),
          .density = 0,
          .isSensor = true,
          .categoryBits = heroSide ? ConstBitTypeBullet : ConstBitTypeMBullet,
          .maskBits = heroSide ? ConstBitTypeMonster : ConstBitTypeHero};
}

}  // namespace

PhysicsWorld& world() { return physics().world; }

void createWorld() { gameContext().emplace<Physics>(); }

Body createBody(BodyType type, Vec2 pos, bool noGravity, float angle) {
  return world().createBody({.type = type, .position = pos, .angle = angle, .gravity = !noGravity});
}

Body createBulletBody(const BulletBodySpec& spec) {
  // The bits are added up, which equals joining them only as long as no bit occurs twice in a sum.
  const int targets =
      spec.heroSide ? ConstBitTypeMonster + ConstBitTypeBoard : ConstBitTypeHero + ConstBitTypeShield;
  return createWith(
      {.position = spec.pos, .angle = spec.angle, .gravity = false, .pairsOnlyNearTargets = true},
      {.shape = BoxShape{spec.size.width, spec.size.height},
       .density = kBulletDensity,
       .restitution = 1,
       .isSensor = spec.isSensor,
       .categoryBits = spec.heroSide ? ConstBitTypeBullet : ConstBitTypeMBullet,
       .maskBits = targets + (spec.penetrative ? 0 : ConstBitTypeFloor)});
}

Body createMissileBody(Size size, Vec2 pos, float angle, bool heroSide) {
  FixtureSpec fixture = hitSensor(BoxShape{size.width, size.height}, heroSide);
  if (heroSide) fixture.maskBits += ConstBitTypeFloor;
  Body body =
      createWith({.position = pos, .angle = angle, .fixedRotation = false, .gravity = false}, fixture);
  // A sensor without density brings no mass of its own, so it is given here.
  body.setMass(1);
  return body;
}

Body createPropBody(float radius, Vec2 pos, bool gravity) {
  // Solid, so that it can lie on a floor. Neither shots nor monsters are in its mask.
  return createWith({.position = pos, .gravity = gravity},
                    {.shape = CircleShape{radius},
                     .friction = 1,
                     .categoryBits = ConstBitTypeProp,
                     .maskBits = ConstBitTypeFloor + ConstBitTypeHero});
}

Body createFlyPropBody(float radius, Vec2 pos) {
  // It is in the Board category because createBulletBody puts that bit into the mask of hero-side
  // bullets. The masks of both partners must name each other for a contact.
  return createWith({.position = pos, .gravity = false},
                    {.shape = CircleShape{radius},
                     .friction = 1,
                     .isSensor = true,
                     .categoryBits = ConstBitTypeBoard,
                     .maskBits = ConstBitTypeBullet + ConstBitTypeFloor});
}

Body createAttackBody(float w, float h, Vec2 pos) {
  return createAttackBody3({.shape = BoxShape{w, h},
                            .pos = pos,
                            .noGravity = true,
                            .isSensor = true,
                            .maskBits = ConstBitTypeHero});
}

Body createAttackBody2(float radius, Vec2 pos) {
  return createAttackBody3({.shape = CircleShape{radius}, .pos = pos});
}

Body createAttackBody3(const BodySpec& spec) {
  // The fixture's values are given by position, so they must stay in the order of the fields of
  // FixtureSpec.
  return createWith({.position = spec.pos,
                     .angle = spec.noRotate ? spec.angle : 0,
                     .fixedRotation = spec.noRotate,
                     .gravity = !spec.noGravity},
                    {spec.shape, spec.density, spec.friction, spec.restitution, spec.isSensor,
                     spec.categoryBits, spec.maskBits});
}

Fixture createAttackFixture(Body& body, float w, float h, Vec2 offset) {
  // The false puts it on the monsters' side, so this box strikes heroes only.
  return body.addFixture(hitSensor(BoxShape{w, h, offset}, false));
}

FixtureSpec createShieldShape(float w, float h, float offsetY) {
  // Monster bullets have the shield's bit in their mask. The sensors from hitSensor don't, so
  // missiles and blasts go past a shield.
  return {.shape = BoxShape{w, h, {0, offsetY}},
          .density = 0,
          .categoryBits = ConstBitTypeShield,
          .maskBits = ConstBitTypeMBullet};
}

FixtureSpec createBombShape(float radius, bool heroSide) { return hitSensor(CircleShape{radius}, heroSide); }

void preRemoveBody(Body& body) {
  // An empty body is left alone, so an owner that has already given its body up may call again.
  if (!body) return;
  body.setVelocity({0, 0});
  // With an empty mask it begins no new contact while it waits. Destroying it here could fall
  // inside a contact, when the world is locked.
  body.setMaskOfAllFixtures(0);
  physics().delayRemoveBodys.push_back(std::move(body));
}

void updateBodys() {
  // Ending a body's contacts may queue another.
  const std::vector<Body> doomed = std::exchange(physics().delayRemoveBodys, {});
}

}  // namespace BodyFactory

Vec2 polar(double length, double degrees) {
  // A length of 10 at 90 degrees gives about (0, 10), straight up.
  const double radians = degrees * std::numbers::pi / 180;
  return {length * std::cos(radians), length * std::sin(radians)};
}

}  // namespace dusk
