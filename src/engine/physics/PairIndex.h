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
//
// The same trees answer a body out of the broad phase that asks what it could touch (BodyParking.cpp): it
// sees Box2D's boxes, which hold each fixture where it stands and reach four times its last or coming step
// along it.
class PairIndex {
 public:
  static constexpr int kCategories = 16;
  using Pairs = std::vector<std::pair<b2FixtureProxy*, b2FixtureProxy*>>;

  explicit PairIndex(b2World& world);

  // From when the fixture is made on its body until it leaves it.
  void track(b2Fixture& fixture, PairPlace& place);
  void forget(PairPlace& place);

  // Brings the boxes here to Box2D's, which its step, bodies placed by hand, switched on or off, and changed
  // filters have moved since.
  void followAll();
  // Adds to `pairs` those of the fixtures that the broad phase holds as moved since it last paired them, as
  // its own pairing would, leaving out those that already have their contact, which Box2D would keep as it
  // is. Each pair comes once or more, its proxies in the order in which Box2D gives them. What changed since
  // `followAll` is only what was tracked since.
  void findMovedPairs(Pairs& pairs);
  // Moves ahead the boxes of the moving fixtures that a step of `seconds` would carry out of theirs, and adds
  // their pairs in the same way.
  void findComingPairs(float seconds, Pairs& pairs);

  // Whether `touches(fixture)` holds for a fixture of the category whose box, as Box2D has it, overlaps the
  // region; it is asked until it does.
  template <class Touches>
  bool anyInRegion(int bit, const b2AABB& region, Touches touches) const;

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

  b2BroadPhase& m_broadPhase;
  b2DynamicTree& m_boxes;  // the broad phase's
  std::array<b2DynamicTree, kCategories> m_trees;
  std::vector<Tracked> m_tracked;  // in no order
  std::vector<Tracked> m_fresh;    // tracked since `followAll`
};

// Where one fixture is in the index.
struct PairPlace {
  std::array<int, PairIndex::kCategories> proxies;
  int categories = 0;  // under which it is indexed: none while it cannot touch anything
  int tracked = -1;    // its place among the tracked fixtures
  bool fresh = false;  // tracked since `followAll`

  PairPlace() { proxies.fill(b2_nullNode); }
};

template <class Touches>
bool PairIndex::anyInRegion(int bit, const b2AABB& region, Touches touches) const {
  struct Query {
    const b2DynamicTree& tree;
    const b2DynamicTree& boxes;
    const b2AABB& region;
    Touches& touches;
    bool found = false;

    bool QueryCallback(int32 id) {
      const auto& proxy = *static_cast<const b2FixtureProxy*>(tree.GetUserData(id));
      // The tree's own boxes are a little larger than Box2D's.
      if (!b2TestOverlap(region, boxes.GetFatAABB(proxy.proxyId)) || !touches(*proxy.fixture)) return true;
      found = true;
      return false;
    }
  } query{m_trees[bit], m_boxes, region, touches};
  m_trees[bit].Query(&query, region);
  return query.found;
}

}  // namespace dusk
