#pragma once

#include <string>
#include <vector>

#include "bake/map/Level.h"

namespace dusk::bake {

// A theme has two images (content/art/maps/): its tiles, and its scenery in a row of large tiles.
inline constexpr int kTileColumns = 16;
inline constexpr int kTileRows = 5;
inline constexpr int kFirstScenery = kTileColumns * kTileRows + 1;
inline constexpr int kSceneryWidth = 5 * kTile;
inline constexpr int kSceneryHeight = 6 * kTile;

struct TileLayer {
  std::string name;
  std::vector<int> tiles;  // rows from the top; 0 is empty
};

// The picture of a level, back to front. The last layer is empty: it gives the heroes their place.
std::vector<TileLayer> layTiles(const Level& level);

}  // namespace dusk::bake
