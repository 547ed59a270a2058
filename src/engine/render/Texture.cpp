/*
 * Carries an image's pixels from a file or from memory to the renderer, which takes them once. A
 * decoding ahead, packed or not, leaves its result in a future, and `pixels` collects it or reads
 * the file itself. The worker threads work on copies and on what is moved to them, never on the
 * texture, so the members need no lock. Once the pixels are handed over, pastes queue up as pieces
 * instead.
 */
#include "engine/render/Texture.h"

#include <SDL_thread.h>

#include <algorithm>
#include <utility>

#include "engine/base/AssetError.h"
#include "engine/base/ContentPaths.h"

namespace dusk {
namespace {

// Tells that a decoding has ended, however it did. SDL keeps the error message of each thread that had one
// until it is told to let go.
struct DecodingEnd {
  std::promise<void>& finished;
  // Runs as the thread's function is left, by an exception too, so whoever waits on `decoded` is
  // always released. The exception itself travels in the other future and comes out in `pixels`.
  ~DecodingEnd() {
    SDL_TLSCleanup();
    finished.set_value();
  }
};

}  // namespace

Opacity Opacity::of(const Pixels& pixels) {
  const bool whole = pixels.isOpaque();
  // The blocks stay empty for an opaque image, as `whole` already says everything.
  return {whole, whole ? OpaqueBlocks() : OpaqueBlocks(pixels)};
}

Texture::Facts Texture::Facts::of(const Pixels& pixels) {
  return {ClearMargins(pixels), Opacity::of(pixels)};
}

Texture::Texture(std::filesystem::path file, PixelSize size, PixelFormat format)
    : m_file(std::move(file)), m_size(size), m_format(format) {}

Texture::Texture(Pixels pixels, PixelFormat format)
    : m_size{pixels.width, pixels.height}, m_format(format), m_pixels(std::move(pixels)) {}

void Texture::decodeAhead() {
  if (m_pixels || m_decoding.valid() || m_delivered || m_file.empty()) return;
  std::promise<void> finished;
  m_decoded = finished.get_future().share();
  // Moving `m_packing` into the thread leaves it invalid, so `pixels` then looks only at
  // `m_decoding`. A future from std::async waits in its destructor, so destroying the texture
  // meanwhile blocks until the thread is done.
  m_decoding = std::async(std::launch::async, [file = m_file, packing = std::move(m_packing),
                                               finished = std::move(finished)]() mutable {
    const DecodingEnd end{finished};
    if (!packing.valid()) {
      Pixels pixels = readPng(file, kStoredOrder);
      Facts facts = Facts::of(pixels);
      return Examined<Pixels>{std::move(pixels), std::move(facts)};
    }
    Examined<PackedPixels> packed = packing.get();
    return Examined<Pixels>{unpack(packed.pixels), std::move(packed.facts)};
  });
}

void Texture::decodeAndPackAhead() {
  if (m_pixels || m_decoding.valid() || m_packing.valid() || m_delivered || m_file.empty()) return;
  std::promise<void> finished;
  m_decoded = finished.get_future().share();
  m_packing = std::async(std::launch::async, [file = m_file, finished = std::move(finished)]() mutable {
    const DecodingEnd end{finished};
    const Pixels pixels = readPng(file, kStoredOrder);
    return Examined<PackedPixels>{pack(pixels), Facts::of(pixels)};
  });
}

void Texture::paste(const Pixels& piece, int x, int y) {
  ++m_revision;
  // The pasted pixels may change what is opaque, so `takeOpacity` has to look again.
  m_opacity.reset();
  // Without pixels here, the piece waits for `takePieces`. Otherwise it is copied in unclipped, so
  // it must lie wholly inside the image.
  if (!m_pixels) return m_pieces.push_back({piece, x, y});
  const auto pasteRows = [&](const Pixels& arranged) {
    for (int row = 0; row < arranged.height; ++row) {
      std::copy_n(&arranged.at(0, row), arranged.width, &m_pixels->at(x, y + row));
    }
  };
  if (piece.order == m_pixels->order) return pasteRows(piece);
  Pixels arranged = piece;
  arranged.arrange(m_pixels->order);
  pasteRows(arranged);
}

const Pixels& Texture::pixels() {
  if (m_pixels) return *m_pixels;
  if (m_file.empty()) return m_pixels.emplace(width(), height());  // a second renderer gets it clear
  try {
    m_decoded = {};
    if (m_decoding.valid()) {
      // Waits for the thread if it still runs, and throws here what the decoding threw there.
      auto [pixels, facts] = m_decoding.get();
      take(std::move(pixels), std::move(facts));
    } else if (m_packing.valid()) {
      auto [packed, facts] = m_packing.get();
      take(unpack(packed), std::move(facts));
    } else {
      // The opacity is not looked for on this path; `takeOpacity` works it out if it is asked.
      m_pixels = readPng(m_file, kStoredOrder);
      m_clearMargins = ClearMargins(*m_pixels);
    }
  } catch (const std::runtime_error& error) {
    // One pixel stands for the whole image, while `width` and `height` still give the size from
    // the constructor. Being kept, it also stops a second read and report until the pixels are
    // dropped.
    m_pixels = Pixels(1, 1);
    reportDamagedAsset(AssetError(ContentPaths::getInstance().nameOf(m_file), error.what()));
  }
  return *m_pixels;
}

void Texture::take(Pixels pixels, Facts facts) {
  m_pixels = std::move(pixels);
  m_clearMargins = std::move(facts.clearMargins);
  m_opacity = std::move(facts.opacity);
}

Opacity Texture::takeOpacity() {
  // Taking the pixels first takes what a decoding ahead found of them, so that it is not worked out again.
  const Pixels& all = pixels();
  // The finding is given away, so a second call works it out from the pixels.
  if (m_opacity) return *std::exchange(m_opacity, std::nullopt);
  return Opacity::of(all);
}

Pixels Texture::takePixels() {
  pixels();
  Pixels taken = std::move(*m_pixels);
  // A moved-from optional still counts as filled, so it must be emptied, or `pixels` would return
  // the hollow image.
  dropDecoded();
  return taken;
}

void Texture::dropDecoded() {
  m_pixels.reset();
  m_opacity.reset();
  m_delivered = true;
}

}  // namespace dusk
