/*
 * Converts cairo's premultiplied pixels to straight RGBA bytes and hands them to libpng's
 * simplified API, which writes the file into a buffer sized for the worst case.
 */
#include "bake/image/Png.h"

#include <png.h>

#include <stdexcept>

namespace dusk::bake {
namespace {

std::vector<png_byte> straightRgba(const Bitmap& bitmap) {
  const size_t count = static_cast<size_t>(bitmap.width()) * bitmap.height();
  std::vector<png_byte> bytes(count * 4);
  const std::uint32_t* in = bitmap.row(0);
  png_byte* out = bytes.data();
  for (size_t i = 0; i < count; ++i, out += 4) {
    const std::uint32_t alpha = in[i] >> 24;
    // The bytes are already zero, and the division below needs a non-zero alpha.
    if (alpha == 0) continue;
    for (int channel = 0; channel < 3; ++channel) {
      const std::uint32_t value = (in[i] >> (16 - 8 * channel)) & 0xff;
      // Adding half of alpha rounds to nearest: value 64 at alpha 128 gives (16320 + 64) / 128 =
      // 128.
      out[channel] = static_cast<png_byte>(alpha == 0xff ? value : (value * 0xff + alpha / 2) / alpha);
    }
    out[3] = static_cast<png_byte>(alpha);
  }
  return bytes;
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = bitmap.width();
  image.height = bitmap.height();
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;

  // This is an upper bound; the write replaces it with the real length, which the returned string
  // uses.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  const auto file = std::make_unique_for_overwrite<char[]>(size);
  if (!png_image_write_to_memory(&image, file.get(), &size, 0, straightRgba(bitmap).data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode a PNG: ") + image.message);
  }
  return {file.get(), size};
}

}  // namespace dusk::bake
