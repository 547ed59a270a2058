/*
 * Turns physics contacts into calls on units, weapon hits, props, boards, lifts and doors.
 * registerContactEvent gives the world a begin handler, an end handler and the hears filter. For
 * each contact dispatch sums the two collision categories, finds the route in a table built at
 * compile time, and swaps the contact if needed, so that a handler sees its sides in the order of
 * its name. The handlers resolve the sides to game objects through one shared Sides. landIfResting
 * stands outside this path and reads a unit's present contacts on request.
 */
#include "battle/world/ContactRouter.h"

#include <array>
#include <memory>
#include <tuple>

#include "battle/unit/MonsterBase.h"
#include "battle/weapon/AttackNode.h"
#include "battle/world/Board.h"
#include "battle/world/BodyFactory.h"
#include "battle/world/GameTools.h"
#include "battle/world/Lift.h"
#include "battle/world/Map.h"
#include "battle/world/NodeCast.h"
#include "battle/world/Prop.h"

namespace dusk::ContactRouter {
namespace {

// A normal with at least this much of an axis lies along it.
constexpr float kAlongAxis = 0.99f;
constexpr Seconds kLiftReboundDelay = 0.01;
// Faster than a lift rises, in m/s.
constexpr float kStillRising = 5.5f;

// --- Reading a contact

// Finds what the sides of contacts are, remembering the classes of the nodes that it has met. One serves the
// routes of one world.
class Sides {
 public:
  // std::get by type compiles only for a class that m_casts lists exactly once, so a new kind of
  // owner needs an entry there first.
  template <class T>
  T* owner(const ContactSide& side) {
    return std::get<NodeCast<T>>(m_casts)(side.owner());
  }
  MonsterBase* unit(const ContactSide& side) {
    return std::get<NodeCast<MonsterBase>>(m_casts)(side.bodyOwner);
  }

 private:
  std::tuple<NodeCast<AttackNode>, NodeCast<MonsterBase>, NodeCast<Board>, NodeCast<Prop>, NodeCast<Lift>>
      m_casts;
};

// The tag of the body's owner is the key to the map's floors. Null without a map or an owner: the
// unit routes then stop, while floorMeetsHitter passes the null on.
const FloorObject* floorOf(const ContactSide& side) {
  const Map* map = GameTools::getInstance().getGameMap();
  return map && side.bodyOwner ? map->findFloor(side.bodyOwner->tag()) : nullptr;
}

// A head is told by its fixture's zero friction, so another fixture of a unit with friction 0
// would count as its head too.
bool isHead(const ContactSide& side) { return side.fixture.friction() == 0; }
// The sign is dropped, so either side counts. The normal may tilt about 8 degrees from the
// horizontal: (0.995, 0.1) is sideways, and thus no landing although its y is positive.
bool isSideways(const Contact& contact) { return std::abs(contact.normal.x) >= kAlongAxis; }
// Whether b rests on a.
bool isLanding(const Contact& contact) { return !isSideways(contact) && contact.normal.y > 0; }

// --- The routes. Each is named after side a, then side b.

void floorMeetsUnit(Sides& sides, const Contact& contact) {
  const FloorObject* floor = floorOf(contact.a);
  MonsterBase* unit = sides.unit(contact.b);
  if (!floor || !unit) return;
  // Tested before the normal, because a sensor's touch must count neither as a floor in front nor
  // as a landing.
  if (contact.b.fixture.isSensor()) {
    unit->prepareSquat(*floor);
  } else if (isSideways(contact)) {
    unit->isFloorInFront(*floor);
  } else if (isLanding(contact)) {
    unit->jumpGround(floor);
  }
}

void floorLeavesUnit(Sides& sides, const Contact& contact) {
  const FloorObject* floor = floorOf(contact.a);
  MonsterBase* unit = sides.unit(contact.b);
  if (!floor || !unit) return;
  if (isSideways(contact)) unit->setFloorInFrontNil();
  if (contact.b.fixture.isSensor()) return unit->prepareStand(*floor);

  // At the foot of a slope a unit touches two floors, and does not land anew on the one that it stays on.
  if (floor != unit->standObj) return;
  // The unit left the floor that it stood on, so look for another beneath it; side a is the other
  // party here. If there is none, standObj keeps its old value, and of several the last one found
  // wins.
  for (const Contact& other : BodyFactory::world().contactsOf(unit->body)) {
    if (other.a.categoryBits == ConstBitTypeFloor && isLanding(other)) unit->standObj = floorOf(other.a);
  }
}

void floorMeetsHitter(Sides& sides, const Contact& contact) {
  const FloorObject* floor = floorOf(contact.a);
  auto* hitter = sides.owner<AttackNode>(contact.b);
  if (!hitter) return;
  // A missile ignores floor 3, say, but the ground (1), a floor with id 0 and an unresolved floor
  // still reach collideWithFloor.
  const bool fallsThrough = hitter->isMissile && floor && floor->id > FloorObject::kGround;
  if (!fallsThrough) hitter->collideWithFloor(floor);
}

void floorMeetsProp(Sides& sides, const Contact& contact) {
  if (auto* prop = sides.owner<Prop>(contact.b); prop && isLanding(contact)) prop->startActions();
}

void floorMeetsBoard(Sides& sides, const Contact& contact) {
  if (auto* board = sides.owner<Board>(contact.b)) board->collideWithFloor(floorOf(contact.a));
}

// The same function serves begin with 1 and end with -1, so both pass the same checks and the two
// changes cancel out.
template <int delta>
void floorCountsForVehicle(Sides& sides, const Contact& contact) {
  if (MonsterBase* vehicle = sides.unit(contact.b)) vehicle->updateGroundNum(delta, floorOf(contact.a));
}

void bulletMeetsMonster(Sides& sides, const Contact& contact) {
  auto* hitter = sides.owner<AttackNode>(contact.a);
  if (!hitter || hitter->hited) return;
  MonsterBase* unit = sides.unit(contact.b);
  if (!unit) return;
  unit->hurtBase(*hitter, isHead(contact.b));
  if (!hitter->isBomb) hitter->collideWithMonster(*unit);
}

void attackMeetsHero(Sides& sides, const Contact& contact) {
  auto* hitter = sides.owner<AttackNode>(contact.a);
  MonsterBase* unit = sides.unit(contact.b);
  if (!hitter || !unit || hitter->hited) return;
  const bool onHead = isHead(contact.b);
  unit->hurtBase(*hitter, onHead);
  if (hitter->isBomb) return;
  hitter->blast(unit);
  // A head hit is not reported to the hitter as a collision. attackLeavesHero skips the head
  // likewise, so that collide and leave both concern the body.
  if (!onHead) hitter->collideWithMonster(*unit);
}

void attackLeavesHero(Sides& sides, const Contact& contact) {
  auto* hitter = sides.owner<AttackNode>(contact.a);
  MonsterBase* unit = sides.unit(contact.b);
  if (hitter && unit && !isHead(contact.b)) hitter->leaveWithMonster(*unit);
}

void attackMeetsShield(Sides& sides, const Contact& contact) {
  auto* hitter = sides.owner<AttackNode>(contact.a);
  MonsterBase* unit = sides.unit(contact.b);
  if (!hitter || !unit) return;
  unit->hurtBase(*hitter);
  hitter->collideWithFloor(nullptr);
}

void hookMeetsUnit(Sides& sides, const Contact& contact) {
  auto* hook = sides.owner<AttackNode>(contact.a);
  if (MonsterBase* unit = sides.unit(contact.b); hook && unit) hook->collideWithMonster(*unit);
}

void propMeetsHero(Sides& sides, const Contact& contact) {
  auto* prop = sides.owner<Prop>(contact.a);
  if (MonsterBase* unit = sides.unit(contact.b); prop && unit) unit->eatProp(*prop);
}

void boardMeetsBullet(Sides& sides, const Contact& contact) {
  auto* bullet = sides.owner<AttackNode>(contact.b);
  if (!bullet) return;
  if (auto* board = sides.owner<Board>(contact.a)) board->hurtBase(*bullet);
  bullet->blast(nullptr);
}

void boardMeetsMonster(Sides& sides, const Contact& contact) {
  if (MonsterBase* unit = sides.unit(contact.b)) unit->collideWithBoard(contact.a.owner());
}

void boardMeetsHero(Sides& sides, const Contact& contact) {
  if (auto* board = sides.owner<Board>(contact.a)) board->collideWithHero();
}

void liftMeetsLift(Sides& sides, const Contact& contact) {
  auto* lift = sides.owner<Lift>(contact.a);
  // Equal categories give dispatch nothing to order the sides by, and a ground vehicle's sensor
  // shares this one, so the lift may be on either side.
  if (!lift) lift = sides.owner<Lift>(contact.b);
  if (lift) lift->tunrDir();
}

void liftMeetsHero(Sides& sides, const Contact& contact) {
  // A normal that points down puts the hero beneath the lift. Only a descending lift, with dir -1,
  // turns back, since turning a rising one would send it down onto him.
  if (contact.normal.y <= -kAlongAxis && isHead(contact.b)) {
    if (auto* lift = sides.owner<Lift>(contact.a); lift && lift->dir == -1) lift->tunrDir(kLiftReboundDelay);
  } else if (MonsterBase* unit = sides.unit(contact.b); unit && isLanding(contact)) {
    unit->jumpGround();
  }
}

void doorMeetsHero(Sides&, const Contact&) {
  const GameTools& tools = GameTools::getInstance();
  BattleControl* control = tools.getGameControl();
  if (control) tools.gameType() == GameType::Arena ? control->passLevel() : control->prePassLevel();
}

void doorLeavesHero(Sides&, const Contact&) {
  if (BattleControl* control = GameTools::getInstance().getGameControl()) control->cancelPassLevel();
}

using Handler = void (*)(Sides&, const Contact&);

// A pair is listed in one order only, the one that its handlers expect. With a null end, hears()
// drops the end of the contact.
struct Route {
  int a, b;
  Handler begin;
  Handler end = nullptr;
};

constexpr Route kRoutes[] = {
    {ConstBitTypeFloor, ConstBitTypeHero, floorMeetsUnit, floorLeavesUnit},
    {ConstBitTypeFloor, ConstBitTypeMonster, floorMeetsUnit, floorLeavesUnit},
    {ConstBitTypeFloor, ConstBitTypeBullet, floorMeetsHitter},
    {ConstBitTypeFloor, ConstBitTypeMBullet, floorMeetsHitter},
    {ConstBitTypeFloor, ConstBitTypeProp, floorMeetsProp},
    {ConstBitTypeFloor, ConstBitTypeBoard, floorMeetsBoard},
    // A ground vehicle's sensor is of the Lift category.
    {ConstBitTypeFloor, ConstBitTypeLift, floorCountsForVehicle<1>, floorCountsForVehicle<-1>},
    {ConstBitTypeBullet, ConstBitTypeMonster, bulletMeetsMonster},
    {ConstBitTypeMBullet, ConstBitTypeHero, attackMeetsHero, attackLeavesHero},
    {ConstBitTypeMBullet, ConstBitTypeShield, attackMeetsShield},
    {ConstBitTypeGouzi, ConstBitTypeHero, hookMeetsUnit},
    {ConstBitTypeGouzi, ConstBitTypeMonster, hookMeetsUnit},
    {ConstBitTypeProp, ConstBitTypeHero, propMeetsHero},
    {ConstBitTypeBoard, ConstBitTypeBullet, boardMeetsBullet},
    {ConstBitTypeBoard, ConstBitTypeMonster, boardMeetsMonster},
    {ConstBitTypeBoard, ConstBitTypeHero, boardMeetsHero},
    {ConstBitTypeLift, ConstBitTypeLift, liftMeetsLift},
    {ConstBitTypeLift, ConstBitTypeHero, liftMeetsHero},
    {ConstBitTypeDoor, ConstBitTypeHero, doorMeetsHero, doorLeavesHero},
};

// Routes are told apart by the sum of their two categories, each a single bit. Every event asks for its
// route, so the sums index a table.
constexpr int kRouteSums = 2 * ConstBitTypeLift + 1;
constexpr int kNoRoute = -1;

constexpr std::array<int, kRouteSums> routesBySum() {
  std::array<int, kRouteSums> routes{};
  routes.fill(kNoRoute);
  // Runs backwards so that, if two routes share a sum, the one listed first is written last and
  // wins. Different pairs of single bits cannot clash: only 2 and 8 give 10, and 4 + 4 gives 8, a
  // lone bit that no mixed pair yields.
  for (int route = static_cast<int>(std::size(kRoutes)) - 1; route >= 0; --route)
    routes[kRoutes[route].a + kRoutes[route].b] = route;
  return routes;
}

// Being constexpr, this stops the build if a route's sum lies beyond the table, as it would with a
// category above the Lift bit.
constexpr std::array<int, kRouteSums> kRoutesBySum = routesBySum();

const Route* routeOf(int categoryA, int categoryB) {
  const int key = categoryA + categoryB;
  if (key < 0 || key >= kRouteSums || kRoutesBySum[key] == kNoRoute) return nullptr;
  return &kRoutes[kRoutesBySum[key]];
}

template <Handler Route::*event>
void dispatch(Sides& sides, const Contact& contact) {
  const Route* route = routeOf(contact.a.categoryBits, contact.b.categoryBits);
  if (!route || !(route->*event)) return;
  (route->*event)(sides, contact.a.categoryBits == route->a ? contact : contact.swapped());
}

// A shot that crosses a crowd begins and ends a contact with each of its members, and only the beginning
// matters: the ends are not even queued.
bool hears(int categoryA, int categoryB, bool begins) {
  const Route* route = routeOf(categoryA, categoryB);
  return route && (begins ? route->begin : route->end);
}

}  // namespace

void registerContactEvent(PhysicsWorld& world) {
  auto sides = std::make_shared<Sides>();
  world.setContactHandlers([sides](const Contact& contact) { dispatch<&Route::begin>(*sides, contact); },
                           [sides](const Contact& contact) { dispatch<&Route::end>(*sides, contact); });
  world.setContactHearing(hears);
}

void landIfResting(MonsterBase& unit) {
  // The bound lies just above a lift's 5 m/s: a unit carried up at 5 can land on it, while one
  // rising at 6 is still jumping.
  if (!unit.jumping || unit.getYSpeed() > kStillRising) return;
  for (const Contact& contact : BodyFactory::world().contactsOf(unit.body)) {
    if (!isLanding(contact)) continue;
    if (contact.a.categoryBits == ConstBitTypeLift) return unit.jumpGround();
    // A floor gets no such margin: at 3 m/s upwards a unit can land on a lift but not on a floor.
    if (contact.a.categoryBits == ConstBitTypeFloor && unit.getYSpeed() <= 0)
      return unit.jumpGround(floorOf(contact.a));
  }
}

}  // namespace dusk::ContactRouter
