#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dusk::bake {

struct LayoutPreview {
  std::pair<int, int> window{960, 640};
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::optional<int> frame;
};

// Loads a baked layout with the engine and writes a picture of it, on a plain ground, to a PNG file.
void drawLayout(const std::filesystem::path& content, const std::string& name, const LayoutPreview& preview,
                const std::filesystem::path& file);

}  // namespace dusk::bake
