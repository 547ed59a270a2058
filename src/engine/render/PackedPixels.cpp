#include "engine/render/PackedPixels.h"

#include <zstd.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace dusk {
namespace {

// Packs a large sheet in about the time it takes to decode it, off the main thread.
constexpr int kLevel = 1;

}  // namespace

PackedPixels pack(const Pixels& pixels) {
  const std::size_t size = pixels.data.size() * sizeof(Pixels::Rgba);
  // Left uninitialised, so that only the pages that the packed pixels fill are ever touched.
  const std::size_t room = ZSTD_compressBound(size);
  const std::unique_ptr<std::byte[]> buffer(new std::byte[room]);
  const std::size_t used = ZSTD_compress(buffer.get(), room, pixels.data.data(), size, kLevel);
  if (ZSTD_isError(used))
    throw std::runtime_error(std::string("cannot pack pixels: ") + ZSTD_getErrorName(used));
  return {pixels.width, pixels.height, std::vector<std::byte>(buffer.get(), buffer.get() + used)};
}

Pixels unpack(const PackedPixels& packed) {
  Pixels pixels(packed.width, packed.height);
  const std::size_t size = pixels.data.size() * sizeof(Pixels::Rgba);
  const std::size_t used = ZSTD_decompress(pixels.data.data(), size, packed.data.data(), packed.data.size());
  if (ZSTD_isError(used) || used != size) throw std::runtime_error("packed pixels are damaged");
  return pixels;
}

}  // namespace dusk
