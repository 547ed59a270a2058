/*
 * Wraps a Box2D body and converts between the game's pixels and degrees and Box2D's metres and
 * radians. Body owns a State that links the native body, its world and the shared states of its
 * fixtures; the world's indexes and Box2D's user data point back at these, so creation and detach
 * must keep them all in step. Changes that Box2D or the indexes cannot take during a contact go
 * through nativeBetweenSteps, which throws, while the simpler ones use native and do nothing on an
 * empty Body.
 */
#include "engine/physics/Body.h"

#include <numbers>
#include <stdexcept>

#include "engine/physics/PhysicsState.h"

namespace dusk {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
// Box2D cannot work out the mass of a shape without area.
constexpr float kSmallestSize = 1;

b2Vec2 toNative(Vec2 v) { return {v.x, v.y}; }

// Positive when the path a, b, c turns left.
float turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// turn gives twice the area of a triangle, so one triangle from the first point must exceed half a
// square pixel. Both orders of each pair are tried, so the winding does not matter: (0,0), (10,0),
// (0,10) gives 100 and passes, while three points in a line give 0. An empty list skips the loops
// and throws.
void checkPolygon(const std::vector<Vec2>& points) {
  if (points.size() > b2_maxPolygonVertices)
    throw std::invalid_argument("a polygon has at most eight points");
  for (Vec2 b : points)
    for (Vec2 c : points)
      if (turn(points.front(), b, c) > kSmallestSize) return;
  throw std::invalid_argument("a polygon needs three points that are not in one line");
}

}  // namespace

// Cuts every link to this state but leaves the native body to be destroyed by the caller. Fixture
// handles may share the fixture states and outlive the body, so those are emptied, not just
// released.
void Body::State::detach() {
  for (auto& state : fixtures) {
    world->unindexStatic(*state);
    world->pairs.forget(state->pairing);
    // A parked fixture has no native counterpart. For the others, a cleared pointer keeps contacts
    // that end later from finding this state.
    if (state->fixture) state->fixture->GetUserData().pointer = 0;
    state->fixture = nullptr;
    state->parked.reset();
    state->body = nullptr;
    state->userData = {};
  }
  fixtures.clear();
  if (settling >= 0) {
    // The slot is blanked, not erased, because other bodies remember their own slots by number.
    // settleAll closes the gaps once they exceed half the list.
    world->settling[settling] = nullptr;
    ++world->settlingGaps;
    settling = -1;
  }
  body->GetUserData().pointer = 0;
  body = nullptr;
  userData = {};
}

Body::Body() = default;
Body::Body(Body&&) noexcept = default;
Body::~Body() { reset(); }

Body& Body::operator=(Body&& other) noexcept {
  // Without this test, assigning a Body to itself would destroy its body in reset.
  if (this != &other) {
    reset();
    m_state = std::move(other.m_state);
  }
  return *this;
}

// The state can remain after detach has cleared its body, so test native() and not m_state before
// using the body.
b2Body* Body::native() const { return m_state ? m_state->body : nullptr; }

// An empty Body gives null and does not throw, even during a contact.
b2Body* Body::nativeBetweenSteps(const char* operation) const {
  if (native() && m_state->world->isBusy())
    throw std::logic_error(std::string(operation) + " during a contact");
  return native();
}

Body::operator bool() const { return native() != nullptr; }

void Body::reset() {
  // Emptying m_state first makes this Body read as empty while its body is being destroyed. The
  // local keeps the state alive until that is done.
  const std::unique_ptr<State> state = std::move(m_state);
  if (!state || !state->body) return;
  b2Body* body = state->body;
  state->detach();
  state->world->destroy(body);
}

Fixture Body::addFixture(const FixtureSpec& spec) {
  b2Body* body = nativeBetweenSteps("a fixture was added");
  if (!body) return {};
  // Parking has destroyed the native fixtures, and unpark rebuilds each one in the list from its
  // parked copy. It must run before the new fixture joins the list, as that one has no such copy.
  if (m_state->parked) m_state->unpark();
  const PhysicsWorld::State& world = *m_state->world;

  b2PolygonShape polygon;
  b2CircleShape circle;
  b2FixtureDef def;
  def.shape = &polygon;
  if (const auto* box = std::get_if<BoxShape>(&spec.shape)) {
    // SetAsBox takes half sizes. A box of 40 by 0 pixels is first raised to 40 by 1, giving halves
    // of 20 and 0.5 before the conversion.
    const b2Vec2 half =
        world.toMetres({std::max(box->w, kSmallestSize) / 2, std::max(box->h, kSmallestSize) / 2});
    polygon.SetAsBox(half.x, half.y, world.toMetres(box->centre), 0);
  } else if (const auto* round = std::get_if<CircleShape>(&spec.shape)) {
    circle.m_radius = std::max(round->r, kSmallestSize) / world.scale;
    def.shape = &circle;
  } else {
    const auto& points = std::get<PolygonShape>(spec.shape).points;
    checkPolygon(points);
    std::vector<b2Vec2> vertices;
    for (Vec2 point : points) vertices.push_back(world.toMetres(point));
    // Box2D builds the convex hull of the points, so their order is free and any dent is filled
    // in.
    polygon.Set(vertices.data(), static_cast<int32>(vertices.size()));
  }

  auto state = std::make_shared<Fixture::State>();
  def.density = spec.density;
  def.friction = spec.friction;
  def.restitution = spec.restitution;
  def.isSensor = spec.isSensor;
  def.filter.categoryBits = static_cast<uint16>(spec.categoryBits);
  def.filter.maskBits = static_cast<uint16>(spec.maskBits);
  // Lookups get from a native fixture back to its state through this raw pointer. It stays valid
  // because the body's list shares ownership until detach clears it.
  def.userData.pointer = reinterpret_cast<uintptr_t>(state.get());
  // Box2D clones the shape, so the local polygon or circle may go out of scope.
  state->fixture = body->CreateFixture(&def);
  // A fixture with density makes Box2D recompute the mass, replacing one given by setMass.
  // Clearing the flag keeps unpark from restoring the replaced value.
  if (def.density > 0) m_state->massSet = false;
  state->body = m_state.get();
  state->neverRests = spec.neverRests;
  state->serial = ++m_state->world->fixturesMade;
  m_state->world->pairs.track(*state->fixture, state->pairing);
  m_state->world->indexStatic(*state);
  m_state->fixtures.push_back(state);
  // Contacts between sleeping bodies are not looked at.
  if (body->GetType() != b2_staticBody) body->SetAwake(true);
  return Fixture(state);
}

std::vector<Fixture> Body::fixtures() const {
  std::vector<Fixture> list;
  if (!m_state) return list;
  for (auto it = m_state->fixtures.rbegin(); it != m_state->fixtures.rend(); ++it)
    list.push_back(Fixture(*it));
  return list;
}

void Body::setMaskOfAllFixtures(int maskBits) {
  for (Fixture& fixture : fixtures()) fixture.setMaskBits(maskBits);
}

Node* Body::userData() const { return m_state ? m_state->userData.get() : nullptr; }

void Body::setUserData(Node* node) {
  if (native()) m_state->userData = Handle<Node>(node);
}

Vec2 Body::position() const { return native() ? m_state->world->toPixels(native()->GetPosition()) : Vec2{}; }

float Body::angle() const { return native() ? native()->GetAngle() / kRadiansPerDegree : 0; }

void Body::setTransform(Vec2 position, float angle) {
  b2Body* body = nativeBetweenSteps("a body was moved");
  if (!body) return;
  // SetTransform does not wake a sleeping body, hence the next call. The index of static fixtures
  // must then follow the new place.
  body->SetTransform(m_state->world->toMetres(position), angle * kRadiansPerDegree);
  body->SetAwake(true);
  m_state->world->reindexStatic(*body);
}

Vec2 Body::velocity() const {
  if (!native()) return {};
  const b2Vec2 velocity = native()->GetLinearVelocity();
  return {velocity.x, velocity.y};
}

void Body::setVelocity(Vec2 velocity) {
  // A velocity with an infinite or NaN component is ignored, as it would spread into the body's
  // position.
  if (native() && toNative(velocity).IsValid()) native()->SetLinearVelocity(toNative(velocity));
}

void Body::setAngularVelocity(float radiansPerSecond) {
  if (native()) native()->SetAngularVelocity(radiansPerSecond);
}

void Body::applyImpulse(Vec2 impulse) {
  if (native()) native()->ApplyLinearImpulseToCenter(toNative(impulse), true);
}

void Body::applyForce(Vec2 force, Vec2 offset) {
  if (native()) native()->ApplyForce(toNative(force), native()->GetWorldCenter() + toNative(offset), true);
}

float Body::mass() const { return native() ? native()->GetMass() : 0; }

void Body::setMass(float kilograms) {
  // With the centre at the origin and no rotational inertia, the mass answers to impulses without
  // making the body spin.
  const b2MassData data{kilograms, {0, 0}, 0};
  if (b2Body* body = nativeBetweenSteps("a mass was set")) {
    body->SetMassData(&data);
    // Makes unpark put this mass back after it has recreated the fixtures.
    m_state->massSet = true;
  }
}

void Body::setGravityScale(float scale) {
  if (!native()) return;
  native()->SetGravityScale(scale);
  // A sleeping body would otherwise stay where it is despite the new gravity.
  native()->SetAwake(true);
}

void Body::setLinearDamping(float damping) {
  if (native()) native()->SetLinearDamping(damping);
}

void Body::setFixedRotation(bool fixed) {
  if (native()) native()->SetFixedRotation(fixed);
}

void Body::setActive(bool active) {
  if (b2Body* body = nativeBetweenSteps("a body was switched on or off")) {
    // Switching off ends its contacts.
    body->SetEnabled(active);
    m_state->world->handOutContacts();
  }
}

// Both bodies must belong to the same world. The anchors keep their default of (0, 0), which pins
// origin to origin, and the angle is measured from both bodies facing alike: a limit of 0.5 allows
// -0.5 to 0.5 radians, so it must not be negative. The joint is not stored, since Box2D destroys
// it with either body.
void Body::hinge(Body& other, float limit) {
  b2Body* body = nativeBetweenSteps("a hinge was added");
  if (!body || !other || other.native() == body) return;
  b2RevoluteJointDef def;
  def.bodyA = body;
  def.bodyB = other.native();
  def.enableLimit = true;
  def.lowerAngle = -limit;
  def.upperAngle = limit;
  body->GetWorld()->CreateJoint(&def);
}

}  // namespace dusk
