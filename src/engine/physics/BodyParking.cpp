#include <stdexcept>
#include <vector>

#include "engine/physics/PhysicsState.h"

namespace dusk {
namespace {

// How far a body out of the broad phase looks for what it could touch: its own way over the next steps and a
// margin. What it looks for has boxes that reach four steps along their own motion. Its fixtures must be back
// before the step in which they begin to touch, and for the whole of a step that would carry it through a
// floor, so that Box2D stops it there as before.
constexpr float kStepsAhead = 2;
constexpr float kMargin = 0.2f;  // m

}  // namespace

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

  if (world->targets.anyTouchable(*body, filters, region)) {
    if (parked) unpark();
  } else if (!parked && !body->GetContactList()) {
    park();
  }
}

}  // namespace dusk
