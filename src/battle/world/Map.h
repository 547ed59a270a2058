#pragma once

#include <map>
#include <vector>

#include "battle/world/FloorObject.h"
#include "engine/scene/Node.h"

namespace dusk {

class Prop;
class TileMap;
struct MapObject;

// A place where ammunition boxes appear.
struct SupplyPoint {
  Vec2 position{0, 0};
  Handle<Prop> prop;  // the box that stands there now
  int time = 0;       // whole seconds for which it has been empty
};

// The static world of a battle, built from a level file: floors with their bodies and their graph, gates,
// lifts, and the birth, spawn, supply and exit points. The user data of a floor's body is a node whose tag is
// the floor's id; that of a gate, a lift stop and the exit is no unit, hitter or Lift.
class Map : public Node {
 public:
  // The level becomes its child. The physics world must exist.
  explicit Map(Owned<TileMap> level);

  // The tile map: the parent of units, bullets and pickups.
  Node& map() const { return *m_map; }
  Size size() const { return m_map->contentSize(); }
  int getHeroZOrder() const { return m_heroZorder; }
  template <class T>
  T& addChildByHeroZOrder(Owned<T> node) {
    return m_map->addChild(std::move(node), m_heroZorder);
  }

  Vec2 getBirthPos() const { return m_birthPos; }
  Vec2 getDoorPos() const { return m_doorPos; }
  std::vector<SupplyPoint>& getFoodObjects() { return m_foodObjs; }
  // The spawn points by number.
  const std::map<int, Vec2>& monsterObjs() const { return m_monsterObjs; }
  // By id. The records stay where they are for as long as the map lives.
  const std::map<int, FloorObject>& floorObjs() const { return m_floorObjs; }
  const FloorObject* findFloor(int id) const {
    const auto found = m_floorObjs.find(id);
    return found == m_floorObjs.end() ? nullptr : &found->second;
  }

  // Opens the exit.
  void createEndObject();
  // Null until then.
  Node* door() const { return m_door.get(); }

 private:
  void addSupplyPoint(Vec2 position);
  void addGate(const MapObject& object);

  Node* m_map = nullptr;
  int m_heroZorder = 100;
  Vec2 m_birthPos{0, 0};
  Vec2 m_doorPos{0, 0};
  std::map<int, FloorObject> m_floorObjs;
  std::map<int, Vec2> m_monsterObjs;
  std::vector<SupplyPoint> m_foodObjs;
  std::vector<Handle<Node>> m_lights;
  Handle<Node> m_door;
};

}  // namespace dusk
