/*
 * Turns the object layers of a loaded level into the battle's static world. The constructor adopts
 * the tile map first, because floors, gates, lifts and lights all become its children, and it
 * reads the hero's z-order before it places lights and gate effects one step below that. Birth,
 * spawn and exit points are merely stored at this stage. The exit gets its body later, in
 * createEndObject, which also takes the supply lights away.
 */
#include "battle/world/Map.h"

#include "battle/world/BodyFactory.h"
#include "battle/world/FloorGraph.h"
#include "battle/world/Lift.h"
#include "core/config/EffectConfig.h"
#include "core/effects/AnimationUtil.h"
#include "engine/action/Actions.h"
#include "engine/tilemap/TileMap.h"

namespace dusk {
namespace {

constexpr int kFloorMask = ConstBitTypeHero + ConstBitTypeBullet + ConstBitTypeMonster + ConstBitTypeProp +
                           ConstBitTypeMBullet + ConstBitTypeBoard + ConstBitTypeLift;
constexpr int kLiftZOrder = 10;
constexpr int kDoorZOrder = 100;
constexpr BoxShape kDoorSensor{60, 100};
constexpr Vec2 kGateEffectOffset{30, 120};

Vec2 originOf(const MapObject& object) { return {object.x, object.y}; }

PhysicsNode& addStatic(Node& map, Vec2 position, const FixtureSpec& fixture) {
  Body body = BodyFactory::createBody(BodyType::Static, position);
  body.addFixture(fixture);
  auto& node = map.add<PhysicsNode>();
  node.holdBody(std::move(body));
  node.setPosition(position);
  return node;
}

PhysicsNode& addBox(Node& map, const MapObject& object, int category, int mask) {
  return addStatic(
      map, object.rect().center(),
      {.shape = BoxShape{object.width, object.height}, .categoryBits = category, .maskBits = mask});
}

// A floor without a polyline is a box around its rectangle's centre. One with a polyline sits at
// the object's origin, since its points are relative to that. Level files count y downwards and
// the world upwards, so (40, 16) becomes (40, -16).
PhysicsNode& addFloor(Node& map, const MapObject& object) {
  if (object.polylinePoints.empty()) return addBox(map, object, ConstBitTypeFloor, kFloorMask);
  PolygonShape outline;
  for (const Vec2& point : object.polylinePoints) outline.points.emplace_back(point.x, -point.y);
  return addStatic(
      map, originOf(object),
      {.shape = outline, .friction = 1, .categoryBits = ConstBitTypeFloor, .maskBits = kFloorMask});
}

}  // namespace

Map::Map(Owned<TileMap> owned) {
  TileMap& level = addChild(std::move(owned));
  m_map = &level;
  // A level without this layer keeps the default z-order from the header.
  if (const Node* person = level.layer("person")) m_heroZorder = person->zOrder();

  for (const MapObject& object : level.objects("floor")) addFloor(level, object).setTag(numberOf(object));
  m_floorObjs = buildFloorGraph(level.objects("floor"), level.objects("jump"));

  for (const MapObject& object : level.objects("food")) addSupplyPoint(originOf(object));
  for (const MapObject& object : level.objects("monster")) m_monsterObjs[numberOf(object)] = originOf(object);
  if (const auto start = level.objects("start"); !start.empty()) m_birthPos = originOf(start.front());
  if (const auto end = level.objects("end"); !end.empty()) m_doorPos = end.front().rect().center();
  for (const MapObject& object : level.objects("blood")) addGate(object);
  for (const MapObject& object : level.objects("lift")) {
    // Only an object named "1" travels. Any other becomes a static stop whose mask admits nothing
    // but lifts.
    if (object.name == "1") {
      level.addChild(make<Lift>(object.rect()), kLiftZOrder);
    } else {
      addBox(level, object, ConstBitTypeLift, ConstBitTypeLift);
    }
  }
}

void Map::addSupplyPoint(Vec2 position) {
  m_foodObjs.push_back({position});
  Sprite& light = m_map->addChild(make<Sprite>("light_1.png"), m_heroZorder - 1);
  light.setPosition(position);
  light.setScale(2);
  light.runAction(act::forever(act::rotateBy(2, 360)));
  m_lights.emplace_back(&light);
}

void Map::addGate(const MapObject& object) {
  // The mask names monsters alone, so the gate does not hold up heroes or bullets.
  addBox(*m_map, object, ConstBitTypeBoard, ConstBitTypeMonster);
  Sprite& effect =
      m_map->addChild(AnimationUtil::createEffectAni(EffectConfig::ProtectDoor, 0.1, true), m_heroZorder - 1);
  effect.setPosition(originOf(object) + kGateEffectOffset);
  effect.setScale(1.2f);
}

void Map::createEndObject() {
  // A second call must not stack another sensor and effect on the first.
  if (m_door) return;
  m_door = &addStatic(*m_map, m_doorPos,
                      {.shape = kDoorSensor,
                       .isSensor = true,
                       .categoryBits = ConstBitTypeDoor,
                       .maskBits = ConstBitTypeHero});
  m_door->setZOrder(kDoorZOrder);
  m_door->addChild(AnimationUtil::createEffectAni(EffectConfig::EndDoor, 0.13, true));
  // These are handles, so a light that has already gone is skipped.
  for (const Handle<Node>& light : m_lights) {
    if (light) light->removeFromParent();
  }
}

}  // namespace dusk
