#pragma once

#include <string>

namespace dusk::bake {

struct Level;

// The level as the game loads it: tile layers, and the object groups that battle/world/Map reads.
std::string toTmx(const Level& level);

// The two images of a theme, relative to the maps' folder.
std::string tilesImage(const Level& level);
std::string sceneryImage(const Level& level);

}  // namespace dusk::bake
