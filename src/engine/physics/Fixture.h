#pragma once

#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

class b2Fixture;

namespace dusk {

class Node;

// Shapes are in pixels, relative to the origin of their body.
struct BoxShape {
  float w = 0;
  float h = 0;
  Vec2 centre{};
};

struct CircleShape {
  float r = 0;
};

// The convex hull of three to eight points.
struct PolygonShape {
  std::vector<Vec2> points;
};

using Shape = std::variant<BoxShape, CircleShape, PolygonShape>;

// Two fixtures touch only when the category of each is in the mask of the other.
struct FixtureSpec {
  Shape shape;
  float density = 1;
  float friction = 0;
  float restitution = 0;
  bool isSensor = false;
  int categoryBits = 1;
  int maskBits = -1;
  // Nothing holds it up from below, so that an upper shape does not catch on the ledges that its body slides
  // past.
  bool neverRests = false;
};

// A weak reference to one shape of a body. Once the fixture or its body is gone the reference is false,
// changes do nothing and every figure reads as 0.
class Fixture {
 public:
  Fixture() = default;

  explicit operator bool() const;
  bool operator==(const Fixture&) const = default;

  int categoryBits() const;
  int maskBits() const;
  float friction() const;
  bool isSensor() const;
  // Tells the fixtures of a world apart in the order in which they were made, from 1; 0 once it is gone.
  std::uint64_t serial() const;

  // These may be called during a contact.
  void setFilter(int categoryBits, int maskBits);
  void setMaskBits(int maskBits);
  void setSensor(bool sensor);

  // The node that this fixture stands for, where that is not its body's.
  Node* userData() const;
  void setUserData(Node* node);

  // Takes the fixture off its body; during a step, as soon as the step is over.
  void destroy();

 private:
  friend class Body;
  friend class PhysicsWorld;
  struct State;

  explicit Fixture(std::shared_ptr<State> state) : m_state(std::move(state)) {}
  b2Fixture* native() const;

  std::shared_ptr<State> m_state;
};

}  // namespace dusk
