#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace dusk {

// An image in memory: rows from the top, red first, the colour already multiplied by the alpha.
struct Pixels {
  using Rgba = std::array<std::uint8_t, 4>;

  int width = 0;
  int height = 0;
  std::vector<Rgba> data;

  Pixels() = default;
  Pixels(int width, int height, Rgba fill = {})
      : width(width), height(height), data(static_cast<std::size_t>(width) * height, fill) {}

  Rgba& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
  bool isOpaque() const;
};

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// Reads only the header. Nothing if the file is absent or is no PNG.
std::optional<PixelSize> readPngSize(const std::filesystem::path& file);

// Both throw std::runtime_error, naming the file, and may run on any thread.
Pixels readPng(const std::filesystem::path& file);
void writePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace dusk
