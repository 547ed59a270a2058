#pragma once

#include "core/config/BattleConstants.h"
#include "engine/physics/PhysicsWorld.h"

namespace dusk {

// A monster's projectile or hazard. By default it is solid, turns, falls and bounces off floors.
struct BodySpec {
  Shape shape;
  Vec2 pos{0, 0};
  float angle = 0;  // only with `noRotate`
  bool noRotate = false;
  bool noGravity = false;
  float density = 1;
  float friction = 0;
  float restitution = 0.5f;
  bool isSensor = false;
  int categoryBits = ConstBitTypeMBullet;
  int maskBits = ConstBitTypeHero + ConstBitTypeFloor;
};

// The battle's physics world, and the bodies that several of its objects share. Sizes and places are in
// pixels. None may be made during a contact.
namespace BodyFactory {

// That of the running or the last battle.
PhysicsWorld& world();
// Bodies of the old world become empty.
void createWorld();

// Without fixtures, and with fixed rotation.
Body createBody(BodyType type, Vec2 pos, bool noGravity = false, float angle = 0);

struct BulletBodySpec {
  Size size;
  Vec2 pos{0, 0};
  float angle = 0;
  bool heroSide = false;
  bool penetrative = false;  // passes through floors
  bool isSensor = false;
};
// So light that no player sees its push, and perfectly elastic. The push is not zero, though: a shot that
// stops in a crowd moves what it touches in the last bits of their speed, and the battle follows those bits.
Body createBulletBody(const BulletBodySpec& spec);
// A sensor of 1 kg. Only a hero-side one meets floors.
Body createMissileBody(Size size, Vec2 pos, float angle, bool heroSide);
Body createPropBody(float radius, Vec2 pos, bool gravity);
Body createFlyPropBody(float radius, Vec2 pos);
// A hit box that hangs in the air.
Body createAttackBody(float w, float h, Vec2 pos);
// A thrown ball.
Body createAttackBody2(float radius, Vec2 pos);
Body createAttackBody3(const BodySpec& spec);
// A hit box on a unit's own body.
Fixture createAttackFixture(Body& body, float w, float h, Vec2 offset);
FixtureSpec createShieldShape(float w, float h, float offsetY);
FixtureSpec createBombShape(float radius, bool heroSide);

// Takes the body from its owner: it stops, touches nothing more, and goes at the end of the frame step.
// To be rid of one at once, reset it.
void preRemoveBody(Body& body);
// The end of the frame step.
void updateBodys();

}  // namespace BodyFactory

// The vector of that length, so many degrees counter-clockwise from the right.
Vec2 polar(double length, double degrees);

}  // namespace dusk
