#pragma once

// Private to the physics folder, like PhysicsState.h.

#include <box2d/box2d.h>

#include <array>
#include <span>
#include <vector>

namespace dusk {

struct FixtureTargets;

// The fixtures of every body that can be touched by one which pairs only near its targets, a tree for each
// category. A shot that touches heroes looks among the heroes alone, however many monsters stand around it.
class TargetIndex {
 public:
  static constexpr int kCategories = 16;

  // Under each of the fixture's categories.
  void add(b2Fixture& fixture, FixtureTargets& proxies);
  void remove(FixtureTargets& proxies);
  // A static body moves only when it is placed by hand: its fixtures are followed at the next `followAll`.
  void placed(b2Fixture& fixture, FixtureTargets& proxies);
  // Brings every fixture of a moving body, and those of placed static bodies, to where they are now.
  void followAll(float seconds);

  // Whether a fixture that one of the filters could touch, of another body, has its box in the region.
  bool anyTouchable(const b2Body& self, std::span<const b2Filter> filters, const b2AABB& region) const;

 private:
  struct Followed {
    b2Fixture* fixture;
    FixtureTargets* proxies;
  };

  void follow(const Followed& followed, b2Vec2 displacement);

  std::array<b2DynamicTree, kCategories> m_trees;
  std::vector<Followed> m_moving;  // in no order
  std::vector<Followed> m_placed;
};

// Where one fixture is in the index.
struct FixtureTargets {
  std::array<int, TargetIndex::kCategories> proxies;
  bool indexed = false;
  bool placed = false;
  int moving = -1;  // its place among the moving fixtures

  FixtureTargets() { proxies.fill(b2_nullNode); }
};

}  // namespace dusk
