#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace dusk {

// The order of the colour channels of a pixel in memory; the alpha comes last in both.
enum class ChannelOrder : std::uint8_t { RedFirst, BlueFirst };

// An image in memory: rows from the top, the colour already multiplied by the alpha. A pixel's channels
// come in the image's `order`: red first unless it says otherwise.
struct Pixels {
  using Rgba = std::array<std::uint8_t, 4>;

  int width = 0;
  int height = 0;
  std::vector<Rgba> data;
  ChannelOrder order = ChannelOrder::RedFirst;

  Pixels() = default;
  // `fill` in that order.
  Pixels(int width, int height, Rgba fill = {}, ChannelOrder order = ChannelOrder::RedFirst)
      : width(width), height(height), data(static_cast<std::size_t>(width) * height, fill), order(order) {}

  Rgba& at(int x, int y) { return data[static_cast<std::size_t>(y) * width + x]; }
  const Rgba& at(int x, int y) const { return data[static_cast<std::size_t>(y) * width + x]; }
  bool isOpaque() const;
  // Puts every pixel's channels in that order.
  void arrange(ChannelOrder wanted);
  // A pixel's channels red first, whichever order the image keeps.
  Rgba redFirst(const Rgba& pixel) const {
    return order == ChannelOrder::RedFirst ? pixel : Rgba{pixel[2], pixel[1], pixel[0], pixel[3]};
  }
};

struct PixelSize {
  int width = 0;
  int height = 0;

  bool operator==(const PixelSize&) const = default;
};

// Reads only the header. Nothing if the file is absent or is no PNG.
std::optional<PixelSize> readPngSize(const std::filesystem::path& file);

// Both throw std::runtime_error, naming the file, and may run on any thread. The file is decoded straight
// into the order asked for, at no cost of its own.
Pixels readPng(const std::filesystem::path& file, ChannelOrder order = ChannelOrder::RedFirst);
void writePng(const Pixels& pixels, const std::filesystem::path& file);

}  // namespace dusk
