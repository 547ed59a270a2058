/*
 * Sorts an image by its longer side, and by whether it is a figure's, onto one of two shared
 * pages, and passes on the page's own answer about its corner.
 */
#include "engine/render/SharedPages.h"

#include <algorithm>

namespace dusk {

std::optional<SharedPages::Place> SharedPages::placeOf(Texture& image) {
  // Tiling wraps at the edge of a whole texture, so a repeating image cannot be a part of a page.
  if (image.file().empty() || image.isRepeating()) return std::nullopt;
  const int side = std::max(image.width(), image.height());
  SharedPage* page = side <= kLargestSmallSide                             ? &m_small
                     : image.isFigureImage() && side <= kLargestFigureSide ? &m_figures
                                                                           : nullptr;
  if (!page) return std::nullopt;
  const std::optional<Vec2> corner = page->placeOf(image);
  if (!corner) return std::nullopt;
  return Place{page->texture(), *corner};
}

void SharedPages::tidy() {
  m_small.tidy();
  m_figures.tidy();
}

}  // namespace dusk
