#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace dusk {

// An object of a map, in pixels from the map's lower-left corner.
struct MapObject {
  std::string name;
  // A rectangle's lower-left corner, or a polyline's origin.
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  // Offsets from the origin as the file gives them, with y pointing down. A rectangle has none.
  std::vector<Vec2> polylinePoints;
  std::map<std::string, std::string, std::less<>> properties;

  Rect rect() const { return {x, y, width, height}; }
  std::optional<std::string> property(std::string_view key) const;
  // Nothing if the property is absent or is no number.
  std::optional<double> number(std::string_view key) const;
};

// What a .tmx file says: an orthogonal map with embedded tile sets, tile layers in CSV and object groups.
struct MapFile {
  // A tile's id may carry these flags.
  static constexpr std::uint32_t kFlippedX = 0x80000000;
  static constexpr std::uint32_t kFlippedY = 0x40000000;

  struct TileSet {
    std::uint32_t firstId = 1;
    std::string image;  // relative to the map's file
    Size tile;          // may be larger than the map's; a tile stands in its cell's lower-left corner
    int margin = 0;
    int spacing = 0;
  };

  struct Layer {
    std::string name;
    bool visible = true;
    float opacity = 1;
    std::vector<std::uint32_t> tiles;  // rows from the top; 0 is empty
  };

  // Throws std::runtime_error, naming `name`.
  static MapFile parse(std::string_view xml, std::string_view name);

  Size pixelSize() const {
    return {tile.width * static_cast<float>(columns), tile.height * static_cast<float>(rows)};
  }
  // Empty if there is no such group.
  std::span<const MapObject> objects(std::string_view group) const;

  int columns = 0;
  int rows = 0;
  Size tile;
  std::vector<TileSet> tileSets;
  std::vector<Layer> layers;
  std::map<std::string, std::vector<MapObject>, std::less<>> objectGroups;
};

}  // namespace dusk
