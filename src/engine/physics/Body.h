#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Fixture.h"

class b2Body;

namespace dusk {

class PhysicsWorld;

enum class BodyType { Static, Dynamic };

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  Vec2 position{};  // px
  float angle = 0;  // degrees, counter-clockwise
  bool fixedRotation = true;
  bool gravity = true;
  // For a small, quick body that touches few categories, such as a shot: its fixtures stay out of the broad
  // phase while nothing that they could touch is near, so that a crowd of such bodies does not pair with
  // itself and with every body that it passes. Such a body moves as any other, but two of them never come
  // back into the broad phase for each other.
  bool pairsOnlyNearTargets = false;
};

// Owns one rigid body: the body leaves its world when this object is reset or destroyed, so none can be left
// behind by its owner. An empty Body, or one whose world is gone, is false, ignores changes and reads as 0.
//
// Positions are in pixels and angles in degrees; velocities, impulses and forces are in the world's own units
// (metres, kilograms, radians). During a contact, whatever would move a body or add a fixture throws
// std::logic_error, and destruction waits for the end of the step.
class Body {
 public:
  Body();
  Body(Body&&) noexcept;
  Body& operator=(Body&&) noexcept;
  ~Body();

  explicit operator bool() const;
  // Clears the owner references first, so the contacts that end with the body find nobody to call.
  void reset();

  Fixture addFixture(const FixtureSpec& spec);
  // The most recently added comes first.
  std::vector<Fixture> fixtures() const;
  void setMaskOfAllFixtures(int maskBits);

  Node* userData() const;
  void setUserData(Node* node);

  Vec2 position() const;
  float angle() const;
  void setTransform(Vec2 position, float angle);
  void setAngle(float angle) { setTransform(position(), angle); }

  Vec2 velocity() const;
  void setVelocity(Vec2 velocity);
  void setAngularVelocity(float radiansPerSecond);
  void applyImpulse(Vec2 impulse);
  // Acts during the next step, `offset` metres from the centre of mass.
  void applyForce(Vec2 force, Vec2 offset);

  float mass() const;
  // For bodies whose fixtures have no density, which would otherwise ignore impulses.
  void setMass(float kilograms);
  void setGravityScale(float scale);
  void setLinearDamping(float damping);
  void setFixedRotation(bool fixed);
  // An inactive body keeps its place and touches nothing.
  void setActive(bool active);

  // Pins the origin of `other` to this body's and lets it turn by at most `limit` radians either way. The
  // hinge goes with either body.
  void hinge(Body& other, float limit);

 private:
  friend class Fixture;
  friend class PhysicsWorld;
  struct State;

  b2Body* native() const;
  b2Body* nativeBetweenSteps(const char* operation) const;

  std::unique_ptr<State> m_state;
};

}  // namespace dusk
