/*
 * Finds the pairs of fixtures that may touch by keeping a tree of boxes for each category bit and
 * searching only the trees that a fixture's mask names. A tracked fixture is fresh until follow()
 * has put its box, as the broad phase holds it, into the trees of its categories. findMovedPairs()
 * then searches for what has moved, and findComingPairs() for what the next step will sweep over.
 * Both append to the caller's list, where a pair may come twice, once from each side.
 */
#include "engine/physics/PairIndex.h"

#include <bit>
#include <cmath>
#include <utility>

#include "engine/physics/BoxInternals.h"

namespace dusk {
namespace {

// Where a moving body will stand after a step of `seconds` at its present speed, gravity and damping
// included, as Box2D moves a body that nothing pushes.
b2Transform predicted(const b2Body& body, b2Vec2 gravity, float seconds) {
  b2Vec2 velocity = body.GetLinearVelocity();
  float spin = body.GetAngularVelocity();
  if (body.GetMass() > 0) velocity += seconds * body.GetGravityScale() * gravity;
  // Damping divides rather than subtracts, so it never turns the motion round: a damping of 2 over
  // half a second halves the speed.
  velocity *= 1 / (1 + seconds * body.GetLinearDamping());
  spin *= 1 / (1 + seconds * body.GetAngularDamping());
  b2Vec2 translation = seconds * velocity;
  if (b2Dot(translation, translation) > b2_maxTranslationSquared)
    translation *= b2_maxTranslation / translation.Length();
  float rotation = seconds * spin;
  if (rotation * rotation > b2_maxRotationSquared) rotation *= b2_maxRotation / std::abs(rotation);

  b2Transform after = body.GetTransform();
  // Without a turn the rotation keeps its exact sine and cosine.
  if (rotation != 0) after.q.Set(body.GetAngle() + rotation);
  // A body turns about its centre of mass, so its origin is worked out from there. With the centre
  // at (1, 0) from an unturned origin at (0, 0), a quarter turn on the spot puts the origin at (1,
  // -1).
  after.p = body.GetWorldCenter() + translation - b2Mul(after.q, body.GetLocalCenter());
  return after;
}

bool joins(const b2ContactEdge& edge, const b2Body& other, const b2FixtureProxy& x, const b2FixtureProxy& y) {
  if (edge.other != &other) return false;
  const b2Contact& contact = *edge.contact;
  const auto is = [&](const b2FixtureProxy& a, const b2FixtureProxy& b) {
    return contact.GetFixtureA() == a.fixture && contact.GetChildIndexA() == a.childIndex &&
           contact.GetFixtureB() == b.fixture && contact.GetChildIndexB() == b.childIndex;
  };
  // Making a contact may swap the two fixtures, so either order counts.
  return is(x, y) || is(y, x);
}

// Whether Box2D already has the contact of the pair, which it would look for first and then keep. Each
// contact is in the lists of both bodies, so walking the two side by side stops at the end of the shorter:
// a body in a crowd has a long one.
bool inContact(const b2FixtureProxy& x, const b2FixtureProxy& y) {
  const b2Body& bodyX = *x.fixture->GetBody();
  const b2Body& bodyY = *y.fixture->GetBody();
  const b2ContactEdge* edgeX = bodyX.GetContactList();
  const b2ContactEdge* edgeY = bodyY.GetContactList();
  for (; edgeX && edgeY; edgeX = edgeX->next, edgeY = edgeY->next) {
    if (joins(*edgeX, bodyY, x, y) || joins(*edgeY, bodyX, x, y)) return true;
  }
  return false;
}

// Lives for one search: the box and the filter are references, which hold because nothing changes
// the broad phase's tree or the fixture meanwhile.
class PairQuery {
 public:
  PairQuery(const b2DynamicTree& tree, const b2DynamicTree& boxes, b2FixtureProxy& proxy, int bit,
            PairIndex::Pairs& pairs)
      : m_tree(tree),
        m_boxes(boxes),
        m_proxy(proxy),
        m_filter(proxy.fixture->GetFilterData()),
        m_box(boxes.GetFatAABB(proxy.proxyId)),
        m_bit(bit),
        m_pairs(pairs) {}

  void run() { m_tree.Query(this, m_box); }

  // True tells the tree to go on, so a refused candidate returns it as well.
  bool QueryCallback(int32 id) {
    auto& other = *static_cast<b2FixtureProxy*>(m_tree.GetUserData(id));
    if (other.fixture->GetBody() == m_proxy.fixture->GetBody()) return true;
    const b2Filter& theirs = other.fixture->GetFilterData();
    // Categories 0b0110 against a mask of 0b1110 share 0b0110, whose lowest bit is 1: the pair is
    // taken from tree 1 and refused in tree 2. Where nothing is shared the count of zeros is 32,
    // which matches no tree.
    const unsigned shared = theirs.categoryBits & m_filter.maskBits;
    // Under the lowest of the categories that let them touch alone, so that the pair comes once.
    if (!(theirs.maskBits & m_filter.categoryBits) || std::countr_zero(shared) != m_bit) return true;
    // The category trees widen the boxes they are given once more, so a hit there is tested again
    // with the broad phase's own boxes. The walk through the contacts costs most and comes last.
    if (!b2TestOverlap(m_box, m_boxes.GetFatAABB(other.proxyId)) || inContact(m_proxy, other)) return true;
    // The lower id goes first, so a pair found from both sides gives two equal entries, which the
    // caller can drop as duplicates.
    if (other.proxyId < m_proxy.proxyId) {
      m_pairs.emplace_back(&other, &m_proxy);
    } else {
      m_pairs.emplace_back(&m_proxy, &other);
    }
    return true;
  }

 private:
  const b2DynamicTree& m_tree;
  const b2DynamicTree& m_boxes;
  b2FixtureProxy& m_proxy;
  const b2Filter& m_filter;
  const b2AABB& m_box;
  int m_bit;
  PairIndex::Pairs& m_pairs;
};

b2BroadPhase& broadPhaseOf(b2World& world) {
  return const_cast<b2ContactManager&>(world.GetContactManager()).m_broadPhase;
}

}  // namespace

PairIndex::PairIndex(b2World& world)
    : m_broadPhase(broadPhaseOf(world)), m_boxes(box2d::treeOf(m_broadPhase)) {}

// Tracking twice changes nothing. The address of the place is kept, so it must stay valid until
// forget().
void PairIndex::track(b2Fixture& fixture, PairPlace& place) {
  if (place.tracked >= 0) return;
  place.tracked = static_cast<int>(m_tracked.size());
  m_tracked.push_back({&fixture, &place});
  place.fresh = true;
  m_fresh.push_back({&fixture, &place});
}

void PairIndex::forget(PairPlace& place) {
  if (place.tracked < 0) return;
  unindex(place);
  if (std::exchange(place.fresh, false))
    std::erase_if(m_fresh, [&](const Tracked& fresh) { return fresh.place == &place; });
  // The last entry fills the gap: of five, forgetting number 1 moves number 4 there and tells its
  // place so.
  m_tracked[place.tracked] = m_tracked.back();
  m_tracked[place.tracked].place->tracked = place.tracked;
  m_tracked.pop_back();
  // This comes last, as an entry that is itself the last has just had its own number written back.
  place.tracked = -1;
}

void PairIndex::unindex(PairPlace& place) {
  for (int bit = 0; bit < kCategories; ++bit) {
    if (place.proxies[bit] == b2_nullNode) continue;
    m_trees[bit].DestroyProxy(place.proxies[bit]);
    place.proxies[bit] = b2_nullNode;
  }
  place.categories = 0;
}

void PairIndex::follow(const Tracked& tracked, const b2DynamicTree& boxes) {
  b2Fixture& fixture = *tracked.fixture;
  PairPlace& place = *tracked.place;
  const std::span<b2FixtureProxy> proxies = box2d::proxiesOf(fixture);
  const b2Filter& filter = fixture.GetFilterData();
  // A fixture that touches nothing is never paired, and finds nothing.
  const int categories = !proxies.empty() && filter.maskBits ? filter.categoryBits : 0;
  // A change of categories takes the fixture out of all its trees, and the loop below puts it back
  // under the new ones.
  if (categories != place.categories) unindex(place);
  if (!categories) return;
  // Only boxes, circles and polygons are made, each of one child.
  b2FixtureProxy& proxy = proxies.front();
  const b2AABB& box = boxes.GetFatAABB(proxy.proxyId);
  for (int bit = 0; bit < kCategories; ++bit) {
    if (!(categories & (1 << bit))) continue;
    if (place.proxies[bit] == b2_nullNode) {
      // The tree keeps the address of the proxy and hands it to QueryCallback, so the fixture must
      // be forgotten before its memory goes.
      place.proxies[bit] = m_trees[bit].CreateProxy(box, &proxy);
    } else {
      m_trees[bit].MoveProxy(place.proxies[bit], box, {0, 0});
    }
  }
  place.categories = categories;
}

// False where the stored box already holds the whole sweep: it then stays as it is, and the caller
// skips the search.
bool PairIndex::anticipate(b2Fixture& fixture, b2FixtureProxy& proxy, b2DynamicTree& boxes, float seconds) {
  const b2Body& body = *fixture.GetBody();
  b2AABB now;
  b2AABB after;
  fixture.GetShape()->ComputeAABB(&now, body.GetTransform(), proxy.childIndex);
  fixture.GetShape()->ComputeAABB(&after, predicted(body, body.GetWorld()->GetGravity(), seconds),
                                  proxy.childIndex);
  const b2Vec2 displacement = after.GetCenter() - now.GetCenter();
  b2AABB swept;
  // The sweep covers what lies between the two ends: from 0..2 to 5..7 it spans 0..7 and so meets
  // a body at 3..4.
  swept.Combine(now, after);
  // As Box2D moves a box, marking it for its own pairing, which has been done here.
  if (!boxes.MoveProxy(proxy.proxyId, swept, displacement)) return false;
  // The tree was moved directly, so the proxy is not in the move buffer. Box2D's own pairing may
  // pass over a neighbour with this mark, expecting it to search for itself.
  boxes.ClearMoved(proxy.proxyId);
  return true;
}

void PairIndex::pairsOf(b2FixtureProxy& proxy, const b2DynamicTree& boxes, Pairs& pairs) const {
  const int mask = proxy.fixture->GetFilterData().maskBits;
  for (int bit = 0; bit < kCategories; ++bit) {
    if (mask & (1 << bit)) PairQuery(m_trees[bit], boxes, proxy, bit, pairs).run();
  }
}

void PairIndex::followAll() {
  for (const Tracked& tracked : m_tracked) follow(tracked, m_boxes);
  for (const Tracked& fresh : m_fresh) fresh.place->fresh = false;
  m_fresh.clear();
}

void PairIndex::findMovedPairs(Pairs& pairs) {
  // Fresh fixtures enter the trees before any search, so that those made together find each other.
  for (const Tracked& fresh : m_fresh) {
    follow(fresh, m_boxes);
    fresh.place->fresh = false;
  }
  m_fresh.clear();
  for (const int32 moved : box2d::movedOf(m_broadPhase)) {
    // An entry is null where its proxy was destroyed while it waited.
    if (moved != b2BroadPhase::e_nullProxy)
      pairsOf(*static_cast<b2FixtureProxy*>(m_boxes.GetUserData(moved)), m_boxes, pairs);
  }
  // Emptied only after the searches, which read the buffer in place; left full, it would have
  // Box2D pair the same proxies again.
  box2d::clearMoved(m_broadPhase);
}

void PairIndex::findComingPairs(float seconds, Pairs& pairs) {
  b2DynamicTree& boxes = m_boxes;
  for (const Tracked& tracked : m_tracked) {
    const b2Body& body = *tracked.fixture->GetBody();
    // A static or sleeping body sweeps over nothing; an awake one that comes to it finds it.
    if (body.GetType() == b2_staticBody || !body.IsAwake()) continue;
    const std::span<b2FixtureProxy> proxies = box2d::proxiesOf(*tracked.fixture);
    if (proxies.empty() || !anticipate(*tracked.fixture, proxies.front(), boxes, seconds)) continue;
    // The grown box goes into the trees before the next fixture searches. Of two that approach
    // each other, the later one thus sees the whole sweep of the earlier.
    follow(tracked, boxes);
    pairsOf(proxies.front(), boxes, pairs);
  }
}

}  // namespace dusk
