#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <vector>

#include "engine/physics/PhysicsState.h"

namespace dusk {
namespace {

// How far a body out of the broad phase looks for what it could touch: its own way over the next steps and a
// margin. What it looks for has Box2D's boxes, which hold each fixture where it stands and reach four times
// its last or coming step along it. Its fixtures must be back before the step in which they begin to touch,
// and for the whole of a step that would carry it through a floor, so that Box2D stops it there as before.
constexpr float kStepsAhead = 2;
constexpr float kMargin = 0.2f;  // m

// A crowd's shots lie scattered over the heap, and settling one reads its state, its Box2D body, its list of
// fixtures and their states, each a cache miss of its own. So those of a body a few places ahead are
// fetched early, each some places after what points to it.
constexpr int kBodiesAhead = 12;
constexpr int kListsAhead = 8;
constexpr int kFixturesAhead = 4;
constexpr int kLine = 64;  // bytes

void prefetchLines(const void* start, std::size_t size) {
  const auto* bytes = static_cast<const char*>(start);
  for (std::size_t offset = 0; offset < size; offset += kLine) __builtin_prefetch(bytes + offset);
}

}  // namespace

void PhysicsWorld::State::settleAll(float seconds) {
  // Closing the gaps keeps the order, and so the order in which fixtures come back.
  if (settlingGaps > static_cast<int>(settling.size()) / 2) {
    std::erase(settling, nullptr);
    for (int slot = 0; slot < static_cast<int>(settling.size()); ++slot) settling[slot]->settling = slot;
    settlingGaps = 0;
  }
  // The last settles first.
  const auto ahead = [&](int slot, int distance) {
    return slot >= distance ? settling[slot - distance] : nullptr;
  };
  for (int slot = static_cast<int>(settling.size()) - 1; slot >= 0; --slot) {
    if (const Body::State* next = ahead(slot, kBodiesAhead)) prefetchLines(next, sizeof(Body::State));
    if (const Body::State* next = ahead(slot, kListsAhead)) {
      prefetchLines(next->body, sizeof(b2Body));
      __builtin_prefetch(next->fixtures.data());
    }
    if (const Body::State* next = ahead(slot, kFixturesAhead)) {
      for (const auto& fixture : next->fixtures) prefetchLines(fixture.get(), sizeof(Fixture::State));
    }
    if (Body::State* body = settling[slot]) body->settle(seconds, scratchFilters);
  }
}

bool Body::State::anyTouchable(std::span<const b2Filter> filters, const b2AABB& region) const {
  // Others that pair only near their targets are not looked for: they look for what they touch.
  const auto touchable = [&](b2Fixture& other) {
    const auto* state = reinterpret_cast<const Fixture::State*>(other.GetUserData().pointer);
    if (other.GetBody() == body || !other.GetBody()->IsEnabled() || !state || !state->body ||
        state->body->pairsOnlyNearTargets)
      return false;
    const b2Filter& theirs = other.GetFilterData();
    return std::ranges::any_of(filters, [&](const b2Filter& ours) {
      return (ours.maskBits & theirs.categoryBits) && (theirs.maskBits & ours.categoryBits);
    });
  };
  int wanted = 0;
  for (const b2Filter& filter : filters) wanted |= filter.maskBits;
  for (int bit = 0; bit < PairIndex::kCategories; ++bit) {
    if ((wanted & (1 << bit)) && world->pairs.anyInRegion(bit, region, touchable)) return true;
  }
  return false;
}

void Body::State::park() {
  b2MassData mass;
  body->GetMassData(&mass);
  for (const auto& state : fixtures) {
    b2Fixture& native = *state->fixture;
    Fixture::State::Parked parked;
    parked.def.friction = native.GetFriction();
    parked.def.restitution = native.GetRestitution();
    parked.def.restitutionThreshold = native.GetRestitutionThreshold();
    parked.def.density = native.GetDensity();
    parked.def.isSensor = native.IsSensor();
    parked.def.filter = native.GetFilterData();
    parked.def.userData = native.GetUserData();
    if (native.GetType() == b2Shape::e_circle) {
      parked.shape = *static_cast<const b2CircleShape*>(native.GetShape());
    } else if (native.GetType() == b2Shape::e_polygon) {
      parked.shape = *static_cast<const b2PolygonShape*>(native.GetShape());
    } else {
      throw std::logic_error("only boxes, circles and polygons are parked");
    }
    state->parked = std::move(parked);
    world->pairs.forget(state->pairing);
    state->fixture = nullptr;
    body->DestroyFixture(&native);
  }
  // Without fixtures Box2D would give it a mass of 1, which forces and impulses would find.
  body->SetMassData(&mass);
  parked = true;
}

void Body::State::unpark() {
  b2MassData mass;
  body->GetMassData(&mass);
  for (const auto& state : fixtures) {
    Fixture::State::Parked& parked = *state->parked;
    parked.def.shape = std::visit([](const b2Shape& shape) { return &shape; }, parked.shape);
    state->fixture = body->CreateFixture(&parked.def);
    world->pairs.track(*state->fixture, state->pairing);
    state->parked.reset();
  }
  if (massSet) body->SetMassData(&mass);
  body->SetAwake(true);
  parked = false;
}

void Body::State::settle(float seconds, std::vector<b2Filter>& filters) {
  if (!body->IsEnabled() || fixtures.empty()) return;
  filters.clear();
  b2AABB region;
  for (const auto& fixture : fixtures) {
    b2AABB box;
    fixture->shape().ComputeAABB(&box, body->GetTransform(), 0);
    if (filters.empty()) {
      region = box;
    } else {
      region.Combine(box);
    }
    filters.push_back(fixture->filter());
  }
  const b2Vec2 ahead = kStepsAhead * seconds * body->GetLinearVelocity();
  region.Combine({region.lowerBound + ahead, region.upperBound + ahead});
  region.lowerBound -= {kMargin, kMargin};
  region.upperBound += {kMargin, kMargin};

  if (anyTouchable(filters, region)) {
    if (parked) unpark();
  } else if (!parked && !body->GetContactList()) {
    park();
  }
}

}  // namespace dusk
