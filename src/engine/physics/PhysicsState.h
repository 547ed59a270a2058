#pragma once

// The private halves of the physics classes. Only this folder includes it.

#include <box2d/box2d.h>

#include <array>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <tuple>
#include <unordered_map>
#include <variant>

#include "engine/physics/PairIndex.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"

namespace dusk {

struct Fixture::State : std::enable_shared_from_this<State> {
  // What it takes to make the fixture again, while its body is out of the broad phase.
  struct Parked {
    b2FixtureDef def;  // without its shape
    std::variant<b2PolygonShape, b2CircleShape> shape;
  };

  bool exists() const { return fixture || parked; }
  const b2Filter& filter() const { return fixture ? fixture->GetFilterData() : parked->def.filter; }
  const b2Shape& shape() const {
    if (fixture) return *fixture->GetShape();
    return std::visit([](const b2Shape& parkedShape) -> const b2Shape& { return parkedShape; },
                      parked->shape);
  }

  b2Fixture* fixture = nullptr;
  std::optional<Parked> parked;
  Body::State* body = nullptr;
  Handle<Node> userData;
  bool neverRests = false;
  int staticProxy = b2_nullNode;  // in the world's index of static fixtures
  PairPlace pairing;
  std::uint64_t serial = 0;  // in the order in which the world's fixtures were made, from 1
};

struct Body::State {
  b2Body* body = nullptr;
  PhysicsWorld::State* world = nullptr;
  Handle<Node> userData;
  std::vector<std::shared_ptr<Fixture::State>> fixtures;
  bool pairsOnlyNearTargets = false;
  int settling = -1;     // its place among the world's bodies that pair only near targets
  bool parked = false;   // its fixtures are out of the broad phase
  bool massSet = false;  // by hand, since the last fixture with density
  // Its list of contacts is being ordered, for telling each body apart once among those paired.
  bool ordering = false;

  // Cuts every link between Box2D's objects and ours.
  void detach();
  // Takes the fixtures out of the broad phase, keeping the body's mass, and puts them back.
  void park();
  void unpark();
  // Parks or unparks it for the coming step, once the world's index follows Box2D's boxes. `filters` is room
  // to work in.
  void settle(float seconds, std::vector<b2Filter>& filters);
  // Whether a fixture that one of the filters could touch, of a body that others look for, has its box in
  // the region.
  bool anyTouchable(std::span<const b2Filter> filters, const b2AABB& region) const;
};

// Box2D's own filter, which also counts the pairs that it keeps apart and notes the moving bodies of those
// that it lets touch, whose lists of contacts may then have grown.
struct CountingFilter : b2ContactFilter {
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  PhysicsWorld::Spending* spending = nullptr;
  std::vector<b2Body*> paired;
  bool anyPaired = false;
};

// A contact that began or ended during a step, waiting to be handed out.
struct QueuedContact {
  Contact contact;
  bool begins = false;
  // How long ago the two boxes met, as their present motion tells; only for a contact that begins.
  float sinceMet = 0;
  // The serials of the two fixtures, the smaller first: 0 for a fixture that has left its body.
  std::uint64_t older = 0;
  std::uint64_t newer = 0;
};

struct PhysicsWorld::State : b2ContactListener {
  State(Vec2 gravity, float pixelsPerMetre);

  b2Vec2 toMetres(Vec2 pixels) const { return {pixels.x / scale, pixels.y / scale}; }
  Vec2 toPixels(b2Vec2 metres) const { return {metres.x * scale, metres.y * scale}; }

  // Whether Box2D is walking its own lists, which must then not change.
  bool isBusy() const { return world.IsLocked() || handlerDepth > 0; }
  void destroy(b2Body* body);
  void destroy(b2Fixture* fixture);
  void destroyDoomed();
  // What a handler doomed before the step still takes part in it, as it would if Box2D had called that
  // handler inside its step, and goes once the step ends; Box2D need not move its boxes or pair them after it
  // has moved the bodies. Held back so, it meets nothing new in the step, but what is already in touch with
  // it moves as it would. Its contacts stay in the solver even where it is too light to push anything that a
  // player could see: what it touches moves in the last bits, and later contacts follow from those bits.
  void holdBackDoomed();
  void releaseDoomed();

  // The index of static fixtures, which rays look in. Box2D's own tree also holds every moving body, and a
  // crowd along a line would cost each ray a visit to each of its members.
  void indexStatic(Fixture::State& fixture);
  void unindexStatic(Fixture::State& fixture);
  void reindexStatic(b2Body& body);

  static Contact describe(b2Contact& contact, Vec2 normal);
  static Vec2 normalOf(b2Contact& contact);
  static bool neverRests(b2Fixture& fixture);
  void PreSolve(b2Contact* contact, const b2Manifold*) override;
  // Box2D reports the contacts that it has solved once it has moved the bodies, before it looks for times of
  // impact.
  void PostSolve(b2Contact*, const b2ContactImpulse*) override { sweeping = true; }
  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  void report(const ContactHandler& handler, const Contact& contact);
  // Contacts are queued as Box2D lists them and handed out in an order of their own (ContactOrder.cpp), which
  // no other body in the world changes.
  void queue(b2Contact& contact, bool begins, Vec2 normal);
  // The boxes of the fixtures that have lately begun contacts (ContactOrder.cpp).
  struct BoxMemory {
    static constexpr std::size_t kSlots = 256;
    struct Known {
      const b2Fixture* fixture = nullptr;
      std::uint64_t serial = 0;
      int child = 0;
      b2Transform place;
      b2AABB box;
    };
    b2AABB boxOf(const b2Fixture& fixture, int child);
    std::array<Known, kSlots> slots{};
  };
  BoxMemory boxes;
  bool isHeard(b2Contact& contact, bool begins) const;
  static std::uint64_t serialOf(b2Fixture& fixture) {
    const auto* state = reinterpret_cast<const Fixture::State*>(fixture.GetUserData().pointer);
    return state ? state->serial : 0;
  }
  // Tells pairs of fixtures apart by their serials, the older first: 0 for a fixture that has left its body.
  using PairKey = std::tuple<std::uint64_t, std::uint64_t, int, int>;
  static PairKey keyOf(b2Fixture& a, int childA, b2Fixture& b, int childB);
  static PairKey keyOf(b2Contact& contact);
  // Hands out what is queued, in that order; what the handlers doom stays. Does nothing while Box2D or a
  // handler is busy.
  void handOutQueued();
  // The same, and destroys what its handlers doomed, until neither is left.
  void handOutContacts();
  // Box2D's step begins by finding the contacts that begin and end where the bodies stand. Doing that first
  // lets their handlers act before the bodies move, as they would inside the step, yet in our order. The
  // step then finds nothing more there, unless a handler changed a filter.
  void touchBeforeStep(float seconds);
  // Brings the world's index to Box2D's boxes, before bodies that pair only near their targets look in it.
  void followBoxes();
  // Makes the contacts of the pairs that the broad phase has found since the last step, in the order of the
  // fixtures' serials (ContactLists.cpp).
  void findNewContacts();
  // The same for the pairs that the coming step of `seconds` would find, once what was found where the bodies
  // stand has been handed out, so that the contacts' handlers have set their speeds.
  void findComingContacts(float seconds);
  void makeContacts(PairIndex::Pairs& found);
  // Puts each body's contacts in the order of the fixtures' serials, which Box2D's solver follows.
  void orderContactLists();

  b2World world;
  float scale;
  std::uint64_t steps = 0;
  ContactHandler begin;
  ContactHandler end;
  int handlerDepth = 0;
  std::exception_ptr failure;
  std::unordered_map<const b2Contact*, Vec2> beginNormals;
  ContactHearing hears;
  std::vector<QueuedContact> queued;
  bool sweeping = false;  // Box2D is sweeping quick bodies to their times of impact
  PairIndex pairs;
  PairIndex::Pairs scratchFound;
  std::vector<std::pair<PairKey, std::pair<b2FixtureProxy*, b2FixtureProxy*>>> scratchPairs;
  std::vector<std::pair<PairKey, b2ContactEdge*>> scratchEdges;
  std::vector<std::pair<PairKey, b2Contact*>> scratchContacts;
  // The same lists by packed keys, where every key of a list packs (ContactLists.cpp).
  std::vector<std::pair<std::uint64_t, b2ContactEdge*>> scratchPackedEdges;
  std::vector<std::pair<std::uint64_t, b2Contact*>> scratchPackedContacts;
  std::uint64_t fixturesMade = 0;
  std::vector<b2Fixture*> doomedFixtures;
  std::vector<b2Body*> doomedBodies;
  std::vector<std::pair<b2Fixture*, int32>> heldBack;  // with how many proxies they have
  b2DynamicTree staticFixtures;
  // Bodies that pair only near their targets, in the order in which they were made, with gaps where one
  // has gone. Each step settles them newest first, as Box2D lists its bodies.
  std::vector<Body::State*> settling;
  int settlingGaps = 0;
  void settleAll(float seconds);
  std::vector<b2Filter> scratchFilters;
  Spending spending;
  CountingFilter filter;
};

}  // namespace dusk
