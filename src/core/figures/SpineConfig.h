#pragma once

#include <optional>
#include <string>

namespace dusk {

inline constexpr float kDefaultSpineScale = 0.85f;

// Where a skeleton's files are, without extension, and the scale at which it is loaded.
struct SpineRow {
  std::string path;
  float scale = kDefaultSpineScale;
};

// By skeleton id: heroes 1 to 3, fashions 101 to 103, vehicles 126 to 131.
std::optional<SpineRow> HeroSpineConfig(int id);
// By monster path id.
std::optional<SpineRow> SpineConfig(int pathId);
// The world bosses as their screen shows them.
std::optional<SpineRow> WorldBossSpineConfig(int pathId);

}  // namespace dusk
