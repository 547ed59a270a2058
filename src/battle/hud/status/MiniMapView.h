#pragma once

#include "engine/scene/Node.h"

namespace dusk {

class DrawNode;
class TileMap;
class Widget;

// The level in small: its floors, drawn once, and its units, drawn twenty times a second.
class MiniMapView final : public Node {
 public:
  // Fits the panel's "Image_MiniMapBg" to the level, fills it, and moves the pause button beside it.
  static MiniMapView& create(Widget& rootPanel);

  explicit MiniMapView(const TileMap& level);

 private:
  void updateFloor(const TileMap& level);
  void update();

  DrawNode& m_floorDrawer;
  DrawNode& m_heroDrawer;
  Node& m_bossLight;
};

}  // namespace dusk
