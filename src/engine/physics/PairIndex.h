#pragma once

// Private to the physics folder, like PhysicsState.h.

#include <box2d/box2d.h>

#include <array>
#include <vector>

namespace dusk {

struct PairPlace;

// Finds the pairs of fixtures that Box2D's broad phase would find, among those alone whose categories and
// masks let them touch.
//
// Box2D keeps every fixture in one tree of boxes and pairs a fixture whose box it moves with every box that
// the new one overlaps, so a crowd of one kind, whose members never touch each other, keeps pairing with
// itself. Here each fixture's box, as Box2D has it, is also kept in a tree for each of its categories, and a
// fixture is paired with those of the categories in its mask alone. Box2D moves a box once its fixture leaves
// it during a step; the boxes of moving fixtures are moved here before each step instead, where the fixture
// will be at its present speed, so that Box2D finds them inside and pairs nothing. What a step carries
// elsewhere, Box2D still pairs itself, in its own way.
class PairIndex {
 public:
  static constexpr int kCategories = 16;
  using Pairs = std::vector<std::pair<b2FixtureProxy*, b2FixtureProxy*>>;

  // From when the fixture is made on its body until it leaves it.
  void track(b2Fixture& fixture, PairPlace& place);
  void forget(PairPlace& place);

  // Adds to `pairs` those of the fixtures that the broad phase holds as moved since it last paired them, as
  // its own pairing would. Each pair comes once or more, its proxies in the order in which Box2D gives them.
  void findMovedPairs(b2World& world, Pairs& pairs);
  // Moves ahead the boxes of the moving fixtures that a step of `seconds` would carry out of theirs, and adds
  // their pairs in the same way.
  void findComingPairs(b2World& world, float seconds, Pairs& pairs);

 private:
  struct Tracked {
    b2Fixture* fixture;
    PairPlace* place;
  };

  // Brings the fixture's boxes here to Box2D's, under its present categories.
  void follow(const Tracked& tracked, const b2DynamicTree& boxes);
  void unindex(PairPlace& place);
  // Moves the fixture's box in Box2D's tree to where the coming step takes it; whether it moved.
  bool anticipate(b2Fixture& fixture, b2FixtureProxy& proxy, b2DynamicTree& boxes, float seconds);
  void pairsOf(b2FixtureProxy& proxy, const b2DynamicTree& boxes, Pairs& pairs) const;

  std::array<b2DynamicTree, kCategories> m_trees;
  std::vector<Tracked> m_tracked;  // in no order
};

// Where one fixture is in the index.
struct PairPlace {
  std::array<int, PairIndex::kCategories> proxies;
  int categories = 0;  // under which it is indexed: none while it cannot touch anything
  int tracked = -1;    // its place among the tracked fixtures

  PairPlace() { proxies.fill(b2_nullNode); }
};

}  // namespace dusk
