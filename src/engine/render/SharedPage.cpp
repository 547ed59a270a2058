/*
 * Packs bordered copies of images onto one page and keeps the page's pixels in memory as the
 * source for moving them. `placeOf` looks up a copy or has `add` make one; `add` asks the shelves
 * for room and, if they have none, may let `compact` rebuild the page. Such a move changes both
 * the places and the texture, so a place got earlier holds only for the page of that time.
 */
#include "engine/render/SharedPage.h"

#include <algorithm>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace dusk {
namespace {

// With its outermost pixels repeated once, so that filtering does not reach a neighbour.
Pixels withBorder(const Pixels& image) {
  Pixels padded(image.width + 2, image.height + 2, {}, image.order);
  for (int y = 0; y < padded.height; ++y) {
    for (int x = 0; x < padded.width; ++x) {
      // An image 2 pixels wide fills the columns 0 to 3 from its own columns 0, 0, 1, 1.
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
  Copy& copy = m_copies[&image];
  // True of a new entry too, as its weak pointer is empty, and of one whose image has gone and
  // left its address to another.
  if (copy.source.expired()) {
    // Set before `add`, which can erase entries with an expired source, and so this one while
    // `copy` refers to it.
    copy = {image.weak_from_this(), std::nullopt, {image.width() + 2, image.height() + 2}};
    copy.place = add(image);
  } else if (!copy.place && m_retries > 0) {
    --m_retries;
    copy.place = add(image);
  }
  return copy.place;
}

std::optional<Vec2> SharedPage::add(Texture& image) {
  const PixelSize size{image.width() + 2, image.height() + 2};
  auto corner = m_shelves.take(size);
  if (!corner) {
    forgetGone();
    const bool scattered = m_movesThisFrame < kMovesPerFrame && !m_packedTight && roomIsScattered(size);
    if (m_freeable >= areaOf(size) || scattered) corner = compact(size);
  }
  if (!corner) return std::nullopt;
  const Pixels& pixels = image.pixels();
  if (pixels.width != image.width() || pixels.height != image.height()) return std::nullopt;  // damaged
  if (!m_page) {
    // In the order of the files that it copies, which need not then be put in order one by one.
    m_kept = Pixels(m_size.width, m_size.height, {}, Texture::kStoredOrder);
    m_page = std::make_shared<Texture>(m_kept);
  }
  Pixels bordered = withBorder(pixels);
  bordered.arrange(m_kept.order);
  m_page->paste(bordered, corner->x, corner->y);
  // Must match the texture, since `compact` builds the next page from these pixels alone.
  pasteInto(m_kept, bordered, *corner);
  image.dropDecoded();
  // Steps over the border: the corner (10, 20) gives the place (11, 21). `compact` takes the 1 off
  // again.
  return Vec2(*corner + 1);
}

void SharedPage::forgetGone() {
  std::erase_if(m_copies, [&](const auto& entry) {
    const bool gone = entry.second.source.expired();
    if (gone && entry.second.place) {
      m_freeable += areaOf(entry.second.size);
      m_packedTight = false;
    }
    return gone;
  });
}

bool SharedPage::roomIsScattered(PixelSize size) const {
  long inUse = areaOf(size);
  for (const auto& [key, copy] : m_copies) {
    if (copy.place) inUse += areaOf(copy.size);
  }
  // At most three quarters full: on a page of 100 by 100, up to 7500 pixels with the arriving
  // image.
  return 4 * inUse <= 3 * areaOf(m_size);
}

std::optional<glm::ivec2> SharedPage::compact(PixelSize arriving) {
  std::erase_if(m_copies, [](const auto& entry) { return entry.second.source.expired(); });
  std::vector<std::pair<PixelSize, Copy*>> pieces{{arriving, nullptr}};
  for (auto& [key, copy] : m_copies) {
    if (copy.place) pieces.emplace_back(copy.size, &copy);
  }
  // The tallest first fill the shelves best; equals keep their order on the page, after the one arriving.
  std::ranges::sort(pieces, std::greater<>(), [](const auto& piece) {
    const auto& [size, copy] = piece;
    // The order is descending, so negated places put the smaller y first, and 1 puts the arriving
    // image before its equals.
    return std::tuple(size.height, size.width, copy ? -copy->place->y : 1, copy ? -copy->place->x : 1);
  });

  Pixels pixels(m_size.width, m_size.height, {}, m_kept.order);
  const Pixels& old = m_kept;
  m_shelves = Shelves(m_size);
  std::optional<glm::ivec2> arrivingCorner;
  bool leftOut = false;
  for (const auto& [size, copy] : pieces) {
    const auto to = m_shelves.take(size);
    if (!copy) {
      arrivingCorner = to;
      continue;
    }
    const glm::ivec2 from = glm::ivec2(*copy->place) - 1;
    if (!to) {  // shelves of sorted images hardly ever hold fewer; this one goes back to its own texture
      copy->place.reset();
      leftOut = true;
      continue;
    }
    for (int row = 0; row < copy->size.height; ++row) {
      std::copy_n(&old.at(from.x, from.y + row), copy->size.width, &pixels.at(to->x, to->y + row));
    }
    copy->place = Vec2(*to + 1);
  }
  // `old` refers to `m_kept`, so this has to wait until the last row is copied.
  m_kept = pixels;
  m_retired.push_back(std::exchange(m_page, std::make_shared<Texture>(std::move(pixels))));
  m_freeable = 0;
  ++m_movesThisFrame;
  // Holds off further moves for scattered room until `forgetGone` finds a placed copy whose image
  // has gone.
  m_packedTight = !arrivingCorner || leftOut;
  return arrivingCorner;
}

void SharedPage::tidy() {
  forgetGone();
  m_retired.clear();
  m_retries = kRetriesPerFrame;
  m_movesThisFrame = 0;
}

}  // namespace dusk
