/*
 * Compresses an image with zstd in up to four bands of rows, and unpacks them in parallel into one
 * image. The number of rows in a band is not stored: `unpack` works it out from the height and the
 * number of bands, so both sides have to divide alike.
 */
#include "engine/render/PackedPixels.h"

#include <zstd.h>

#include <algorithm>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

namespace dusk {
namespace {

// Packs a large sheet in about the time it takes to decode it, off the main thread.
constexpr int kLevel = 1;
// A band unpacks in about a millisecond; a screen's largest image takes a few.
constexpr long kPixelsOfABand = 512 * 1024;
constexpr int kMostBands = 4;

// Rounds up twice: 1000x1000 pixels make 2 bands of 500 rows, and 2048x2048 would make 8 but is
// held to 4 of 512. At least 1, even for an image without rows.
int rowsOfABand(const Pixels& pixels) {
  const long area = static_cast<long>(pixels.width) * pixels.height;
  const int bands =
      static_cast<int>(std::clamp((area + kPixelsOfABand - 1) / kPixelsOfABand, 1L, long{kMostBands}));
  return std::max((pixels.height + bands - 1) / bands, 1);
}

std::vector<std::byte> packRows(const Pixels::Rgba* rows, std::size_t size) {
  // Left uninitialised, so that only the pages that the packed pixels fill are ever touched.
  const std::size_t room = ZSTD_compressBound(size);
  const std::unique_ptr<std::byte[]> buffer(new std::byte[room]);
  const std::size_t used = ZSTD_compress(buffer.get(), room, rows, size, kLevel);
  if (ZSTD_isError(used))
    throw std::runtime_error(std::string("cannot pack pixels: ") + ZSTD_getErrorName(used));
  // Copies only the bytes used, so the roomy buffer is not kept.
  return {buffer.get(), buffer.get() + used};
}

void unpackRows(const std::vector<std::byte>& band, Pixels::Rgba* rows, std::size_t size) {
  const std::size_t used = ZSTD_decompress(rows, size, band.data(), band.size());
  if (ZSTD_isError(used) || used != size) throw std::runtime_error("packed pixels are damaged");
}

}  // namespace

PackedPixels pack(const Pixels& pixels) {
  PackedPixels packed{pixels.width, pixels.height, {}, pixels.order};
  const int rows = rowsOfABand(pixels);
  for (int top = 0; top < pixels.height; top += rows) {
    const int height = std::min(rows, pixels.height - top);
    packed.bands.push_back(
        packRows(&pixels.at(0, top), static_cast<std::size_t>(height) * pixels.width * sizeof(Pixels::Rgba)));
  }
  return packed;
}

Pixels unpack(const PackedPixels& packed) {
  Pixels pixels(packed.width, packed.height, {}, packed.order);
  const int bands = static_cast<int>(packed.bands.size());
  // Gives the same height as `pack` even when rounding left fewer bands: 5 rows cut for 4 bands
  // give 2, 2 and 1, and 5 over 3 is again 2.
  const int rows = bands > 0 ? (packed.height + bands - 1) / bands : 0;
  // No bands fit only an image without pixels, and the last band has to start inside the image, or
  // its height would not be positive.
  if (bands == 0 ? !pixels.data.empty() : rows * (bands - 1) >= packed.height)
    throw std::runtime_error("packed pixels are damaged");
  const auto unpackBand = [&](int band) {
    const int top = band * rows;
    const int height = std::min(rows, packed.height - top);
    unpackRows(packed.bands[band], &pixels.at(0, top),
               static_cast<std::size_t>(height) * packed.width * sizeof(Pixels::Rgba));
  };
  // Each band writes rows of its own.
  std::vector<std::future<void>> others;
  // The tasks write into `pixels` through a reference. It is declared before `others`, whose
  // futures wait for their tasks when destroyed, so it outlives them on an exception too.
  for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, unpackBand, band));
  std::exception_ptr error;
  try {
    if (bands > 0) unpackBand(0);
  } catch (...) {
    error = std::current_exception();
  }
  // Every band is waited for even after a failure; the first error in band order is the one
  // rethrown.
  for (std::future<void>& other : others) {
    try {
      other.get();
    } catch (...) {
      if (!error) error = std::current_exception();
    }
  }
  if (error) std::rethrow_exception(error);
  return pixels;
}

}  // namespace dusk
