#include "engine/render/SharedPage.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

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

void pasteInto(Pixels& page, const Pixels& piece, glm::ivec2 corner) {
  for (int row = 0; row < piece.height; ++row) {
    std::copy_n(&piece.at(0, row), piece.width, &page.at(corner.x, corner.y + row));
  }
}

long areaOf(PixelSize size) { return static_cast<long>(size.width) * size.height; }

}  // namespace

std::optional<Vec2> SharedPage::placeOf(Texture& image) {
  const bool small = std::max(image.width(), image.height()) <= kLargestSide;
  if (!small || image.file().empty() || image.isRepeating()) return std::nullopt;
  Copy& copy = m_copies[&image];
  if (copy.source.expired()) {
    copy = {image.weak_from_this(), std::nullopt, {image.width() + 2, image.height() + 2}};
    copy.place = add(image);
  } else if (!copy.place && m_roomMade && m_retries > 0) {
    --m_retries;
    copy.place = add(image);
  }
  return copy.place;
}

std::optional<Vec2> SharedPage::add(Texture& image) {
  const PixelSize size{image.width() + 2, image.height() + 2};
  auto corner = m_shelves.take(size);
  if (!corner) forgetGone();
  if (!corner && m_freeable >= areaOf(size)) {
    compact();
    corner = m_shelves.take(size);
  }
  if (!corner) {
    m_roomMade = false;
    return std::nullopt;
  }
  const Pixels& pixels = image.pixels();
  if (pixels.width != image.width() || pixels.height != image.height()) return std::nullopt;  // damaged
  if (!m_page) {
    m_kept = Pixels(kSize.width, kSize.height);
    m_page = std::make_shared<Texture>(m_kept);
  }
  const Pixels bordered = withBorder(pixels);
  m_page->paste(bordered, corner->x, corner->y);
  pasteInto(m_kept, bordered, *corner);
  image.dropDecoded();
  return Vec2(*corner + 1);
}

void SharedPage::forgetGone() {
  std::erase_if(m_copies, [&](const auto& entry) {
    const bool gone = entry.second.source.expired();
    if (gone && entry.second.place) m_freeable += areaOf(entry.second.size);
    return gone;
  });
}

void SharedPage::compact() {
  std::erase_if(m_copies, [](const auto& entry) { return entry.second.source.expired(); });
  std::vector<Copy*> placed;
  for (auto& [key, copy] : m_copies) {
    if (copy.place) placed.push_back(&copy);
  }
  // The tallest first fill the shelves best; equals keep their order on the page.
  std::ranges::sort(placed, std::greater<>(), [](const Copy* copy) {
    return std::tuple(copy->size.height, copy->size.width, -copy->place->y, -copy->place->x);
  });

  Pixels pixels(kSize.width, kSize.height);
  const Pixels& old = m_kept;
  m_shelves = Shelves(kSize);
  for (Copy* copy : placed) {
    const glm::ivec2 from = glm::ivec2(*copy->place) - 1;
    const auto to = m_shelves.take(copy->size);
    if (!to) {  // shelves of sorted images hardly ever hold fewer; this one goes back to its own texture
      copy->place.reset();
      continue;
    }
    for (int row = 0; row < copy->size.height; ++row) {
      std::copy_n(&old.at(from.x, from.y + row), copy->size.width, &pixels.at(to->x, to->y + row));
    }
    copy->place = Vec2(*to + 1);
  }
  m_kept = pixels;
  m_retired = std::exchange(m_page, std::make_shared<Texture>(std::move(pixels)));
  m_freeable = 0;
  m_roomMade = true;
}

void SharedPage::tidy() {
  forgetGone();
  m_retired.reset();
  m_retries = kRetriesPerFrame;
}

}  // namespace dusk
