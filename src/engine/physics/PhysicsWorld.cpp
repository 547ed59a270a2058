/*
 * Runs a Box2D world, steps it and passes its contacts on to the two handlers. Box2D's callbacks,
 * BeginContact and EndContact, put contacts in a queue, and the handlers get them through report
 * while Box2D is not walking its lists. Destruction takes the same detour: destroy notes a body or
 * fixture as doomed, and destroyDoomed removes it once isBusy no longer holds. Static fixtures are
 * also kept in a tree of their own, which line-of-sight rays walk.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "engine/physics/BoxInternals.h"
#include "engine/physics/FixtureBounds.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/PolygonContact.h"

namespace dusk {
namespace {

// Walks the index of static fixtures.
class BlockingRay {
 public:
  BlockingRay(const b2DynamicTree& index, int blockingBits) : m_index(index), m_blockingBits(blockingBits) {}

  // The tree offers each fixture whose box the ray may cross, so the shape itself is tested here.
  // Returning the present maxFraction lets the walk go on at full length, while 0 ends it: one
  // blocking fixture is enough, not the nearest.
  float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
    constexpr float kStop = 0;
    const auto& fixture = *static_cast<const b2Fixture*>(m_index.GetUserData(proxyId));
    b2RayCastOutput hit;
    if (!(fixture.GetFilterData().categoryBits & m_blockingBits) || !fixture.GetBody()->IsEnabled() ||
        !fixture.RayCast(&hit, input, 0))
      return input.maxFraction;
    m_blocked = true;
    return kStop;
  }

  bool isBlocked() const { return m_blocked; }

 private:
  const b2DynamicTree& m_index;
  int m_blockingBits;
  bool m_blocked = false;
};

}  // namespace

// Categories 2 and 6 share a bit, so a rejected pair of them counts in both totals; 2 and 4 share
// none and count in rejectedPairs alone. A body enters `paired` once per accepted pair, so it may
// stand there repeatedly.
bool CountingFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const bool touches = b2ContactFilter::ShouldCollide(a, b);
  if (!touches) {
    ++spending->rejectedPairs;
    if (a->GetFilterData().categoryBits & b->GetFilterData().categoryBits) ++spending->rejectedKinPairs;
    return false;
  }
  anyPaired = true;
  for (b2Body* body : {a->GetBody(), b->GetBody()})
    if (body->GetType() != b2_staticBody) paired.push_back(body);
  return true;
}

PhysicsWorld::State::State(Vec2 gravity, float pixelsPerMetre)
    : world({gravity.x, gravity.y}), scale(pixelsPerMetre), pairs(world) {
  usePolygonContacts();
  world.SetContactListener(this);
  // ShouldCollide writes through this pointer without a check, so it is set before the world gets
  // the filter.
  filter.spending = &spending;
  world.SetContactFilter(&filter);
}

void PhysicsWorld::State::destroy(b2Body* body) {
  // The body's destruction takes its fixtures along, so none of them needs one of its own.
  std::erase_if(doomedFixtures, [body](const b2Fixture* fixture) { return fixture->GetBody() == body; });
  doomedBodies.push_back(body);
  handOutContacts();
}

void PhysicsWorld::State::destroy(b2Fixture* fixture) {
  doomedFixtures.push_back(fixture);
  handOutContacts();
}

// Each destruction ends contacts, whose handlers may doom more.
void PhysicsWorld::State::destroyDoomed() {
  // The lists are read afresh each turn, and an entry is popped before its destruction, which may
  // add others. Fixtures go first, while the bodies they are on still exist.
  while (!isBusy()) {
    if (!doomedFixtures.empty()) {
      b2Fixture* fixture = doomedFixtures.back();
      doomedFixtures.pop_back();
      fixture->GetBody()->DestroyFixture(fixture);
    } else if (!doomedBodies.empty()) {
      b2Body* body = doomedBodies.back();
      doomedBodies.pop_back();
      // The list holds bare pointers, so all entries for the body must go before its memory does.
      std::erase(filter.paired, body);
      world.DestroyBody(body);
    } else {
      return;
    }
  }
}

void PhysicsWorld::State::holdBackDoomed() {
  heldBack.clear();
  // Box2D moves the boxes of as many of a fixture's proxies as it counts.
  const auto hold = [this](b2Fixture& fixture) {
    // A fixture doomed by itself and again with its body is noted with 1 proxy, then with 0.
    // Undone backwards, that writes 0 and then 1; forwards it would end at 0.
    heldBack.emplace_back(&fixture, std::exchange(box2d::proxyCountOf(fixture), 0));
  };
  for (b2Fixture* fixture : doomedFixtures) hold(*fixture);
  for (b2Body* body : doomedBodies) {
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) hold(*fixture);
  }
}

// Must run before anything held back is destroyed: Box2D removes as many proxies from its broad
// phase as the fixture counts, and at 0 would leave them there, pointing to a fixture that is
// gone.
void PhysicsWorld::State::releaseDoomed() {
  // Backwards, should a fixture have been held twice.
  for (auto held = heldBack.rbegin(); held != heldBack.rend(); ++held)
    box2d::proxyCountOf(*held->first) = held->second;
  heldBack.clear();
}

// Fixtures of other bodies keep b2_nullNode, by which the two methods below pass them over. The
// tree holds a bare pointer to the fixture, which rays follow, so the entry must go before the
// fixture does.
void PhysicsWorld::State::indexStatic(Fixture::State& fixture) {
  if (fixture.fixture->GetBody()->GetType() == b2_staticBody)
    fixture.staticProxy = staticFixtures.CreateProxy(boundsOf(*fixture.fixture), fixture.fixture);
}

void PhysicsWorld::State::unindexStatic(Fixture::State& fixture) {
  if (fixture.staticProxy == b2_nullNode) return;
  staticFixtures.DestroyProxy(fixture.staticProxy);
  fixture.staticProxy = b2_nullNode;
}

void PhysicsWorld::State::reindexStatic(b2Body& body) {
  for (b2Fixture* native = body.GetFixtureList(); native; native = native->GetNext()) {
    const auto* fixture = reinterpret_cast<Fixture::State*>(native->GetUserData().pointer);
    if (fixture && fixture->staticProxy != b2_nullNode)
      staticFixtures.MoveProxy(fixture->staticProxy, boundsOf(*native), {0, 0});
  }
}

// A fixture without user data has left its body, and its side then carries its category bits
// alone.
Contact PhysicsWorld::State::describe(b2Contact& contact, Vec2 normal) {
  const auto side = [](b2Fixture& fixture) {
    ContactSide result;
    result.categoryBits = fixture.GetFilterData().categoryBits;
    if (auto* state = reinterpret_cast<Fixture::State*>(fixture.GetUserData().pointer)) {
      result.fixture = Fixture(state->shared_from_this());
      result.bodyOwner = state->body->userData.get();
    }
    return result;
  };
  return {side(*contact.GetFixtureA()), side(*contact.GetFixtureB()), normal};
}

// A zero vector stands for no normal. Box2D's normal points from A to B, so a positive y puts B on
// top. With (0.6, 0.8), 0.8 exceeds 0.7 and the normal is dropped if B never rests; (0.8, 0.6) is
// too level and is kept whatever the fixtures are.
Vec2 PhysicsWorld::State::normalOf(b2Contact& contact) {
  if (contact.GetManifold()->pointCount == 0) return {};
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  constexpr float kUpward = 0.7f;
  if (std::abs(manifold.normal.y) > kUpward) {
    b2Fixture* upper = manifold.normal.y > 0 ? contact.GetFixtureB() : contact.GetFixtureA();
    if (neverRests(*upper)) return {};
  }
  return {manifold.normal.x, manifold.normal.y};
}

bool PhysicsWorld::State::neverRests(b2Fixture& fixture) {
  const auto* state = reinterpret_cast<const Fixture::State*>(fixture.GetUserData().pointer);
  return state && state->neverRests;
}

// A touching contact has a normal, and loses it only to a fixture that never rests, so the others need no
// world manifold here.
void PhysicsWorld::State::PreSolve(b2Contact* contact, const b2Manifold*) {
  if (!neverRests(*contact->GetFixtureA()) && !neverRests(*contact->GetFixtureB())) return;
  // Box2D enables the contact again at its next update, so this holds for one step and is decided
  // anew in each.
  if (normalOf(*contact) == Vec2{}) contact->SetEnabled(false);
}

// A normal is kept for a contact's end only where the end is heard as the contact begins, and only where
// there is one, as a missing one reads as none. The ends of a crowd's shots, which nobody hears, then cost
// the map nothing.
void PhysicsWorld::State::BeginContact(b2Contact* contact) {
  const bool beginningHeard = isHeard(*contact, true);
  const bool endHeard = isHeard(*contact, false);
  if (!beginningHeard && !endHeard) return;
  const Vec2 normal = normalOf(*contact);
  if (endHeard && normal != Vec2{}) beginNormals[contact] = normal;
  if (beginningHeard) queue(*contact, true, normal);
}

// Every end looks for its normal, heard or not, so that none is left behind for a contact made later at the
// same address.
void PhysicsWorld::State::EndContact(b2Contact* contact) {
  // By now the contact may have no manifold points left to work a normal out from, hence the one
  // kept at its beginning. It stays zero if none was kept.
  Vec2 normal{};
  if (!beginNormals.empty()) {
    if (const auto kept = beginNormals.extract(contact)) normal = kept.mapped();
  }
  if (isHeard(*contact, false)) queue(*contact, false, normal);
}

// An exception must not unwind through Box2D, which would stay locked for good.
void PhysicsWorld::State::report(const ContactHandler& handler, const Contact& contact) {
  if (!handler) return;
  // Above 0, isBusy holds, so what the handler destroys is merely doomed and createBody throws.
  ++handlerDepth;
  try {
    handler(contact);
  } catch (...) {
    // The first exception is kept and later ones are dropped. It waits for the end of a step, even
    // if the handler ran because of a destroy between steps.
    if (!failure) failure = std::current_exception();
  }
  --handlerDepth;
}

PhysicsWorld::PhysicsWorld(Vec2 gravity, float pixelsPerMetre)
    : m_state(std::make_unique<State>(gravity, pixelsPerMetre)) {}

// Body objects may outlive the world, so their links are cut while Box2D's bodies still exist.
PhysicsWorld::~PhysicsWorld() {
  for (b2Body* body = m_state->world.GetBodyList(); body; body = body->GetNext())
    if (auto* state = reinterpret_cast<Body::State*>(body->GetUserData().pointer)) state->detach();
}

Body PhysicsWorld::createBody(const BodyDef& def) {
  if (m_state->isBusy()) throw std::logic_error("a body was created during a contact");
  b2BodyDef native;
  native.type = def.type == BodyType::Static ? b2_staticBody : b2_dynamicBody;
  native.position = m_state->toMetres(def.position);
  // Degrees become radians: 90 gives about 1.57.
  native.angle = def.angle * std::numbers::pi_v<float> / 180;
  native.fixedRotation = def.fixedRotation;
  native.gravityScale = def.gravity ? 1 : 0;
  // Checked before anything is made, so a NaN or infinite place leaves the world unchanged.
  if (!native.position.IsValid() || !b2IsValid(native.angle))
    throw std::invalid_argument("a body has no place");

  Body body;
  body.m_state = std::make_unique<Body::State>();
  // Box2D keeps this address. The state lives on the heap, so it holds when the Body is moved.
  native.userData.pointer = reinterpret_cast<uintptr_t>(body.m_state.get());
  body.m_state->body = m_state->world.CreateBody(&native);
  body.m_state->world = m_state.get();
  if (def.pairsOnlyNearTargets && def.type == BodyType::Dynamic) {
    body.m_state->pairsOnlyNearTargets = true;
    // The place is the size before the push: with three entries, gaps included, the new body gets
    // 3.
    body.m_state->settling = static_cast<int>(m_state->settling.size());
    m_state->settling.push_back(body.m_state.get());
  }
  return body;
}

void PhysicsWorld::setContactHandlers(ContactHandler begin, ContactHandler end) {
  m_state->begin = std::move(begin);
  m_state->end = std::move(end);
}

// The order matters. Boxes are followed before settling, which looks in the index; touching comes
// next, as its handlers may doom more, and only then are the doomed held back. They are released
// before the last handing out, which destroys them.
void PhysicsWorld::step(float seconds, int velocityIterations, int positionIterations) {
  const auto start = std::chrono::steady_clock::now();
  m_state->handOutContacts();
  m_state->followBoxes();
  m_state->settleAll(seconds);
  m_state->touchBeforeStep(seconds);
  m_state->holdBackDoomed();
  m_state->world.Step(seconds, velocityIterations, positionIterations);
  m_state->releaseDoomed();
  // What the step's own timings leave over is its pairing at the start, and clearing forces.
  const b2Profile& profile = m_state->world.GetProfile();
  // If a step took 5 ms, with 1 for collide, 2 for solve and 1 for solveTOI, 1 is left over and
  // joins the broadphase figure. The floor of 0 keeps rounding from subtracting time.
  m_state->spending.broadPhase += std::chrono::duration<double, std::milli>(
      profile.broadphase + std::max(0.f, profile.step - profile.collide - profile.solve - profile.solveTOI));
  ++m_state->steps;
  m_state->handOutContacts();
  m_state->spending.time += std::chrono::steady_clock::now() - start;
  // Thrown last, when the step is counted and its contacts are handed out. The exchange clears it,
  // so the next step does not throw it again.
  if (m_state->failure) std::rethrow_exception(std::exchange(m_state->failure, nullptr));
}

std::uint64_t PhysicsWorld::stepCount() const { return m_state->steps; }

int PhysicsWorld::bodyCount() const { return m_state->world.GetBodyCount(); }

const PhysicsWorld::Spending& PhysicsWorld::spending() const { return m_state->spending; }

bool PhysicsWorld::isLineClearOfStatic(Vec2 from, Vec2 to, int blockingBits) const {
  const b2RayCastInput input{m_state->toMetres(from), m_state->toMetres(to), 1};
  // Box2D's ray needs a direction, so a line of almost no length counts as clear. Put as a
  // negation, the test also catches NaN, for which every comparison is false.
  if (!((input.p2 - input.p1).LengthSquared() > b2_epsilon)) return true;
  BlockingRay ray(m_state->staticFixtures, blockingBits);
  m_state->staticFixtures.RayCast(&ray, input);
  return !ray.isBlocked();
}

std::vector<Contact> PhysicsWorld::contactsOf(const Body& body) const {
  std::vector<Contact> contacts;
  if (!body) return contacts;
  for (b2ContactEdge* edge = body.native()->GetContactList(); edge; edge = edge->next) {
    b2Contact& native = *edge->contact;
    // Box2D also lists pairs whose boxes merely overlap, and sensors touch without manifold
    // points; both are left out.
    if (!native.IsTouching() || native.GetManifold()->pointCount == 0) continue;
    const Contact contact = State::describe(native, State::normalOf(native));
    // Side b of each result is the body asked about, and side a is what it touches.
    contacts.push_back(native.GetFixtureB()->GetBody() == body.native() ? contact : contact.swapped());
  }
  // Box2D lists them by its tree, which every body of the world shapes.
  const auto serials = [](const Contact& contact) {
    return std::pair(contact.a.fixture.serial(), contact.b.fixture.serial());
  };
  // Sorted by the other fixture's serial, then by the body's own: (3, 7) comes before (5, 2).
  std::ranges::stable_sort(contacts, {}, serials);
  return contacts;
}

}  // namespace dusk
