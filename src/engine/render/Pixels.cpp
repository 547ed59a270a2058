/*
 * Reads PNG files into premultiplied pixels and writes them back with straight alpha. Reading goes
 * through libpng directly, writing through SDL_image.
 */
#include "engine/render/Pixels.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace dusk {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Bounds both readers: the largest image has 268435456 pixels, so its count and its row length in
// bytes fit an int.
constexpr int kLargestSide = 16384;

// SDL_image loads its PNG decoder on first use, which is not safe from two threads at once.
void loadDecoder() {
  static std::once_flag once;
  std::call_once(once, IMG_Init, IMG_INIT_PNG);
}

}  // namespace

// An image without pixels counts as opaque.
bool Pixels::isOpaque() const {
  return std::ranges::all_of(data, [](const Rgba& pixel) { return pixel[3] == 255; });
}

// There are only two orders, and swapping red with blue leads from either to the other.
void Pixels::arrange(ChannelOrder wanted) {
  if (order == wanted) return;
  for (Rgba& pixel : data) std::swap(pixel[0], pixel[2]);
  order = wanted;
}

std::optional<PixelSize> readPngSize(const std::filesystem::path& file) {
  // The length is given because the text contains zero bytes, at which it would otherwise end. The
  // width and height follow it directly, four bytes each.
  constexpr std::string_view kStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  std::array<char, kStart.size() + 8> header{};
  std::ifstream in(file, std::ios::binary);
  if (!in.read(header.data(), header.size()) || std::string_view(header.data(), kStart.size()) != kStart) {
    return std::nullopt;
  }
  std::array<Uint32, 2> sides{};
  std::memcpy(sides.data(), header.data() + kStart.size(), sizeof sides);
  for (Uint32& side : sides) {
    side = SDL_SwapBE32(side);
    // Checked while unsigned, so that the conversion to int below cannot overflow.
    if (side == 0 || side > kLargestSide) return std::nullopt;
  }
  return PixelSize{static_cast<int>(sides[0]), static_cast<int>(sides[1])};
}

// Straight into the pixels that it returns, so that a large image is never held twice while it is read.
Pixels readPng(const std::filesystem::path& file, ChannelOrder order) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  // Frees libpng's reading state on every way out, exceptions included.
  const std::unique_ptr<png_image, decltype(&png_image_free)> end(&image, png_image_free);
  const auto fail = [&] {
    return std::runtime_error(fmt::format("cannot read {}: {}", file.string(), image.message));
  };
  if (!png_image_begin_read_from_file(&image, file.c_str())) throw fail();
  // The header is known by now, so an oversized image is refused before memory is taken for its
  // pixels.
  if (image.width == 0 || image.height == 0 ||
      std::max(image.width, image.height) > png_uint_32{kLargestSide}) {
    throw std::runtime_error(
        fmt::format("cannot read {}: it is {}x{} pixels", file.string(), image.width, image.height));
  }
  image.format = order == ChannelOrder::BlueFirst ? PNG_FORMAT_BGRA : PNG_FORMAT_RGBA;
  Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height), {}, order);
  // A row stride of 0 means rows without gaps, as `Pixels` stores them.
  if (!png_image_finish_read(&image, nullptr, pixels.data.data(), 0, nullptr)) throw fail();

  // SDL offers this for ARGB words only, whose alpha is the last byte here too; the other three are treated
  // alike.
  static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
  SDL_PremultiplyAlpha(pixels.width, pixels.height, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(),
                       pixels.width * 4, SDL_PIXELFORMAT_ARGB8888, pixels.data.data(), pixels.width * 4);
  return pixels;
}

void writePng(const Pixels& pixels, const std::filesystem::path& file) {
  loadDecoder();
  // A copy, since the caller's image stays premultiplied and in its own order.
  Pixels straight = pixels;
  straight.arrange(ChannelOrder::RedFirst);
  for (auto& [r, g, b, a] : straight.data) {
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (a == 0 || a == 255) continue;
    // Undoes the multiplication: 64 at alpha 128 becomes 127. A channel above its alpha would pass
    // 255, as 130 at 128 gives 258, and is capped.
    for (std::uint8_t* channel : {&r, &g, &b})
      *channel = static_cast<std::uint8_t>(std::min(*channel * 255 / a, 255));
  }
  // The surface borrows the pixels of `straight`, which is declared earlier and so outlives it.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data.data(), pixels.width, pixels.height,
                                                           32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace dusk
