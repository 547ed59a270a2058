#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Body.h"

namespace dusk {

// One of the two fixtures of a contact, with the node that owns its body.
struct ContactSide {
  Fixture fixture;
  Node* bodyOwner = nullptr;
  int categoryBits = 0;

  // The fixture's own node where it has one, else the body's.
  Node* owner() const { return fixture.userData() ? fixture.userData() : bodyOwner; }
};

struct Contact {
  ContactSide a;
  ContactSide b;
  // Points from a to b; zero where nothing is pushed, as for sensors. A contact ends with the normal that it
  // began with.
  Vec2 normal{};

  Contact swapped() const { return {b, a, -normal}; }
};

// A rigid-body world that speaks pixels. It wraps Box2D so that nothing a game does, in whatever order, can
// trip one of that library's assertions or leave a dangling pointer.
class PhysicsWorld {
 public:
  using ContactHandler = std::function<void(const Contact&)>;

  // `gravity` is in metres per second squared.
  PhysicsWorld(Vec2 gravity, float pixelsPerMetre);
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  ~PhysicsWorld();

  // Throws std::logic_error during a contact.
  Body createBody(const BodyDef& def);

  // Both run after each step, for the contacts that began or ended during it, and `end` also when a touching
  // body is destroyed or switched off. They come in an order that no other body of the world changes: ends
  // first, then begins, the pair whose boxes met earliest first (a shot meets what lies nearest along its way
  // first), and the older pair of fixtures where that is even. While they run the world counts as in a step.
  void setContactHandlers(ContactHandler begin, ContactHandler end);
  // Whether the handlers act on contacts that begin (or end) between fixtures of two categories, asked as
  // each begins or ends. What it turns down is neither described, queued nor handed out, and the rest keep
  // their order, since the events of each pair place themselves. Without it every contact is heard. A
  // contact whose end it turns down as the contact begins keeps no normal for that end, and should its
  // categories change so that its end is heard, it ends with none.
  using ContactHearing = std::function<bool(int categoryA, int categoryB, bool begins)>;
  void setContactHearing(ContactHearing hears);

  // If a handler throws, the step is completed first and the exception is thrown from here.
  void step(float seconds, int velocityIterations, int positionIterations);
  std::uint64_t stepCount() const;
  int bodyCount() const;

  // What the steps so far have cost, for measuring; the game's logic never reads it.
  struct Spending {
    std::chrono::steady_clock::duration time{};
    // Of which pairing fixtures took this much: our own before each step, and Box2D's as it measures itself,
    // moving boxes and pairing them, at the start of its step and after it has moved the bodies. What Box2D
    // pairs while it sweeps quick bodies to their times of impact it does not tell apart.
    std::chrono::duration<double, std::milli> broadPhase{};
    // Pairs of fixtures whose boxes met but whose categories and masks keep them apart.
    std::uint64_t rejectedPairs = 0;
    // Those of them whose two fixtures share a category, such as two monsters. Box2D's broad phase looks at
    // boxes alone, so a crowd of one kind keeps finding such pairs.
    std::uint64_t rejectedKinPairs = 0;
  };
  const Spending& spending() const;

  // Whether no fixture of a static body, of the given categories, lies between the two points. Moving bodies
  // are not looked at, so that the cost of a ray does not grow with the crowd that it passes.
  bool isLineClearOfStatic(Vec2 from, Vec2 to, int blockingBits) const;
  // The solid contacts that `body` has now, with their present normals and `body` as side b, the oldest
  // fixtures first.
  std::vector<Contact> contactsOf(const Body& body) const;

 private:
  friend class Body;
  friend class Fixture;
  struct State;

  std::unique_ptr<State> m_state;
};

}  // namespace dusk
