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
  ~DecodingEnd() {
    SDL_TLSCleanup();
    finished.set_value();
  }
};

}  // namespace

Texture::Texture(std::filesystem::path file, PixelSize size, PixelFormat format)
    : m_file(std::move(file)), m_size(size), m_format(format) {}

Texture::Texture(Pixels pixels) : m_size{pixels.width, pixels.height}, m_pixels(std::move(pixels)) {}

void Texture::decodeAhead() {
  if (m_pixels || m_decoding.valid() || m_delivered || m_file.empty()) return;
  std::promise<void> finished;
  m_decoded = finished.get_future().share();
  m_decoding = std::async(std::launch::async, [file = m_file, packing = std::move(m_packing),
                                               finished = std::move(finished)]() mutable {
    const DecodingEnd end{finished};
    return packing.valid() ? unpack(packing.get()) : readPng(file);
  });
}

void Texture::decodeAndPackAhead() {
  if (m_pixels || m_decoding.valid() || m_packing.valid() || m_delivered || m_file.empty()) return;
  std::promise<void> finished;
  m_decoded = finished.get_future().share();
  m_packing = std::async(std::launch::async, [file = m_file, finished = std::move(finished)]() mutable {
    const DecodingEnd end{finished};
    return pack(readPng(file));
  });
}

void Texture::paste(const Pixels& piece, int x, int y) {
  ++m_revision;
  if (!m_pixels) return m_pieces.push_back({piece, x, y});
  for (int row = 0; row < piece.height; ++row) {
    std::copy_n(&piece.at(0, row), piece.width, &m_pixels->at(x, y + row));
  }
}

const Pixels& Texture::pixels() {
  if (m_pixels) return *m_pixels;
  if (m_file.empty()) return m_pixels.emplace(width(), height());  // a second renderer gets it clear
  try {
    m_decoded = {};
    if (m_decoding.valid()) {
      m_pixels = m_decoding.get();
    } else if (m_packing.valid()) {
      m_pixels = unpack(m_packing.get());
    } else {
      m_pixels = readPng(m_file);
    }
    m_clearMargins = ClearMargins(*m_pixels);
  } catch (const std::runtime_error& error) {
    m_pixels = Pixels(1, 1);
    reportDamagedAsset(AssetError(ContentPaths::getInstance().nameOf(m_file), error.what()));
  }
  return *m_pixels;
}

void Texture::dropDecoded() {
  m_pixels.reset();
  m_delivered = true;
}

}  // namespace dusk
