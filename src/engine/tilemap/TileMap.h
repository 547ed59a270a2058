#pragma once

#include "engine/scene/Node.h"
#include "engine/tilemap/MapFile.h"

namespace dusk {

// A level in the scene, anchored at its lower-left corner and as large as the map. Each tile layer is a child
// with the layer's name, at the z orders 0, 1, 2 ... in the order of the file; other children go between
// them.
class TileMap : public Node {
 public:
  // Throws std::runtime_error if the file is missing or malformed.
  explicit TileMap(std::string_view file);
  // The images of the tile sets are looked for in `folder`.
  explicit TileMap(MapFile map, std::string_view folder = {});

  const MapFile& map() const { return m_map; }
  std::span<const MapObject> objects(std::string_view group) const { return m_map.objects(group); }
  // Null if there is no such tile layer.
  Node* layer(std::string_view name) const;

 private:
  MapFile m_map;
};

}  // namespace dusk
