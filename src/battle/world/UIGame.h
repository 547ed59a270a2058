#pragma once

#include <functional>

#include "battle/world/BattleServices.h"

namespace dusk {

class BattleCamera;
class Map;
class TileMap;

// The world view of a battle: the map with its units, the camera, the effect layer, aiming by touch, the
// routing of contacts, and the controller. Its coordinates are the map's. Before it is made, GameTools must
// have the stage, the battle data, the loop and the game root; it registers itself and what it builds.
class UIGame : public Node {
 public:
  using ControlMaker = std::function<Owned<BattleControl>()>;

  // The controller is made last, when map and heroes are there. `level` replaces the stage's level file.
  explicit UIGame(const ControlMaker& makeControl, Owned<TileMap> level = nullptr);

  Map& map() const { return *m_map; }
  BattleCamera& camera() const { return *m_camera; }
  Node& uiEffect() const { return *m_uiEffect; }
  // Blood and trails.
  Node& particleLayer() const { return *m_particleLayer; }
  // Hit sparks and falling missiles, among the units.
  Node& missileBatchNode() const { return *m_missileBatchNode; }

  void createEndDoor();

 private:
  void createHero();

  Map* m_map = nullptr;
  BattleCamera* m_camera = nullptr;
  Node* m_uiEffect = nullptr;
  Node* m_particleLayer = nullptr;
  Node* m_missileBatchNode = nullptr;
};

}  // namespace dusk
