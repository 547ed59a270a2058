#pragma once

// Private to the physics folder, like PhysicsState.h.

#include <box2d/box2d.h>

#include <array>
#include <span>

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
  // After the body moved.
  void follow(b2Fixture& fixture, FixtureTargets& proxies, b2Vec2 displacement);

  // Whether a fixture that one of the filters could touch, of another body, has its box in the region.
  bool anyTouchable(const b2Body& self, std::span<const b2Filter> filters, const b2AABB& region) const;

 private:
  std::array<b2DynamicTree, kCategories> m_trees;
};

// Where one fixture is in the index.
struct FixtureTargets {
  std::array<int, TargetIndex::kCategories> proxies;
  bool indexed = false;

  FixtureTargets() { proxies.fill(b2_nullNode); }
};

}  // namespace dusk
