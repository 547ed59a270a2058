#include "engine/render/Texture.h"

#include <algorithm>
#include <span>

#include "engine/base/AssetError.h"
#include "engine/base/ContentPaths.h"

namespace dusk {

Texture::Texture(std::filesystem::path file, PixelSize size, PixelFormat format)
    : m_file(std::move(file)), m_size(size), m_format(format) {}

Texture::Texture(Pixels pixels) : m_size{pixels.width, pixels.height}, m_pixels(std::move(pixels)) {}

void Texture::setDecoded(Pixels pixels) { m_pixels = std::move(pixels); }

void Texture::paste(const Pixels& piece, int x, int y) {
  for (int row = 0; row < piece.height; ++row) {
    std::copy_n(&piece.at(0, row), piece.width, &m_pixels->at(x, y + row));
  }
  m_pastes.push_back({y, y + piece.height});
}

const Pixels& Texture::pixels() {
  if (m_pixels) return *m_pixels;
  try {
    m_pixels = readPng(m_file);
  } catch (const std::runtime_error& error) {
    m_pixels = Pixels(1, 1);
    reportDamagedAsset(AssetError(ContentPaths::getInstance().nameOf(m_file), error.what()));
  }
  return *m_pixels;
}

void Texture::dropDecoded() {
  if (!m_file.empty()) m_pixels.reset();
}

Texture::Rows Texture::rowsChangedSince(std::size_t revision) const {
  Rows changed{m_size.height, 0};
  for (const Rows& rows : std::span(m_pastes).subspan(revision)) {
    changed = {std::min(changed.first, rows.first), std::max(changed.end, rows.end)};
  }
  return changed;
}

}  // namespace dusk
