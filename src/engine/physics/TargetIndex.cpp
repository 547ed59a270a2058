/*
 * Keeps one Box2D dynamic tree for each category bit and answers whether a region holds anything
 * that a set of filters could touch. A fixture enters the tree of each category that it has, and
 * its FixtureTargets keeps the proxies, so that following and removal go straight to them. The
 * trees are only as fresh as the last followAll, which has to run before a query that is to see
 * where bodies stand now.
 */
#include "engine/physics/TargetIndex.h"

#include <utility>

#include "engine/physics/FixtureBounds.h"

namespace dusk {
namespace {

class TouchableQuery {
 public:
  TouchableQuery(const b2DynamicTree& tree, const b2Body& self, std::span<const b2Filter> filters)
      : m_tree(tree), m_self(self), m_filters(filters) {}

  bool QueryCallback(int32 proxyId) {
    const auto& other = *static_cast<const b2Fixture*>(m_tree.GetUserData(proxyId));
    // Returning true goes on with the query. A disabled body keeps its proxies and is passed over
    // here instead.
    if (other.GetBody() == &m_self || !other.GetBody()->IsEnabled()) return true;
    const b2Filter& theirs = other.GetFilterData();
    for (const b2Filter& ours : m_filters) {
      // Both sides have to agree: our mask 4 finds a fixture of category 4 only if its mask holds
      // one of our categories too.
      if ((ours.maskBits & theirs.categoryBits) && (theirs.maskBits & ours.categoryBits)) {
        m_found = true;
        return false;
      }
    }
    return true;
  }

  bool found() const { return m_found; }

 private:
  const b2DynamicTree& m_tree;
  const b2Body& m_self;
  std::span<const b2Filter> m_filters;
  bool m_found = false;
};

}  // namespace

void TargetIndex::add(b2Fixture& fixture, FixtureTargets& proxies) {
  const b2AABB bounds = boundsOf(fixture);
  const int categories = fixture.GetFilterData().categoryBits;
  for (int bit = 0; bit < kCategories; ++bit) {
    if (categories & (1 << bit)) proxies.proxies[bit] = m_trees[bit].CreateProxy(bounds, &fixture);
  }
  proxies.indexed = true;
  if (fixture.GetBody()->GetType() != b2_staticBody) {
    proxies.moving = static_cast<int>(m_moving.size());
    m_moving.push_back({&fixture, &proxies});
  }
}

void TargetIndex::remove(FixtureTargets& proxies) {
  for (int bit = 0; bit < kCategories; ++bit) {
    if (proxies.proxies[bit] != b2_nullNode) m_trees[bit].DestroyProxy(proxies.proxies[bit]);
  }
  if (proxies.moving >= 0) {
    // The last entry fills the gap and has to learn its new place: of five entries, removing place
    // 1 moves entry 4 there and sets its `moving` to 1.
    m_moving[proxies.moving] = m_moving.back();
    m_moving[proxies.moving].proxies->moving = proxies.moving;
    m_moving.pop_back();
  }
  // An entry left here would have the next followAll use a fixture that is no longer indexed.
  if (proxies.placed)
    std::erase_if(m_placed, [&](const Followed& placed) { return placed.proxies == &proxies; });
  proxies = {};
}

void TargetIndex::placed(b2Fixture& fixture, FixtureTargets& proxies) {
  // The exchange comes last, so the flag is set only for a fixture that is queued, and once
  // however often it is placed.
  if (!proxies.indexed || proxies.moving >= 0 || std::exchange(proxies.placed, true)) return;
  m_placed.push_back({&fixture, &proxies});
}

void TargetIndex::follow(const Followed& followed, b2Vec2 displacement) {
  const b2AABB bounds = boundsOf(*followed.fixture);
  for (int bit = 0; bit < kCategories; ++bit) {
    if (followed.proxies->proxies[bit] != b2_nullNode)
      m_trees[bit].MoveProxy(followed.proxies->proxies[bit], bounds, displacement);
  }
}

// The displacement lets a tree stretch a box ahead of its motion, so that it need not be
// reinserted at each small move.
void TargetIndex::followAll(float seconds) {
  for (const Followed& moving : m_moving)
    follow(moving, seconds * moving.fixture->GetBody()->GetLinearVelocity());
  for (const Followed& placed : m_placed) {
    follow(placed, {0, 0});
    placed.proxies->placed = false;
  }
  m_placed.clear();
}

bool TargetIndex::anyTouchable(const b2Body& self, std::span<const b2Filter> filters,
                               const b2AABB& region) const {
  int wanted = 0;
  for (const b2Filter& filter : filters) wanted |= filter.maskBits;
  for (int bit = 0; bit < kCategories; ++bit) {
    // Trees of categories that no filter's mask names are skipped whole.
    if (!(wanted & (1 << bit))) continue;
    TouchableQuery query(m_trees[bit], self, filters);
    m_trees[bit].Query(&query, region);
    if (query.found()) return true;
  }
  return false;
}

}  // namespace dusk
