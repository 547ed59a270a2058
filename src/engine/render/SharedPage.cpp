#include "engine/render/SharedPage.h"

namespace dusk {
namespace {

constexpr int kLargestSide = 192;

// With its outermost pixels repeated once, so that filtering does not reach a neighbour.
Pixels withBorder(const Pixels& image) {
  Pixels padded(image.width + 2, image.height + 2);
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      padded.at(x, y) =
          image.at(std::clamp(x - 1, 0, image.width - 1), std::clamp(y - 1, 0, image.height - 1));
    }
  }
  return padded;
}

}  // namespace

std::optional<Vec2> SharedPage::placeOf(Texture& image) {
  const bool small = std::max(image.width(), image.height()) <= kLargestSide;
  if (!small || image.file().empty() || image.isRepeating()) return std::nullopt;
  Copy& copy = m_copies[&image];
  if (copy.source.expired()) copy = {image.weak_from_this(), add(image)};
  return copy.place;
}

std::optional<Vec2> SharedPage::add(Texture& image) {
  const auto corner = m_shelves.take({image.width() + 2, image.height() + 2});
  if (!corner) {
    m_full = true;
    return std::nullopt;
  }
  const Pixels& pixels = image.pixels();
  if (pixels.width != image.width() || pixels.height != image.height()) return std::nullopt;  // damaged
  if (!m_page) m_page = std::make_shared<Texture>(Pixels(kSize.width, kSize.height));
  m_page->paste(withBorder(pixels), corner->x, corner->y);
  image.dropDecoded();
  ++m_added;
  return Vec2(*corner + 1);
}

void SharedPage::tidy() {
  std::erase_if(m_copies, [](const auto& entry) { return entry.second.source.expired(); });
  if (!m_full) return;
  const std::size_t inUse =
      std::ranges::count_if(m_copies, [](const auto& entry) { return entry.second.place.has_value(); });
  if (inUse * 4 <= m_added * 3) *this = {};
}

}  // namespace dusk
