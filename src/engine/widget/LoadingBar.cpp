/*
 * Draws part of an image by cutting it, not squeezing it: setPercent keeps the share in range, and
 * draw turns it into a window on the full bounds.
 */
#include "engine/widget/LoadingBar.h"

#include <algorithm>

namespace dusk {

LoadingBar::LoadingBar(std::string_view image, float percent) : ImageView(image) { setPercent(percent); }

void LoadingBar::setPercent(double percent) {
  m_percent = percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
  Rect window = localBounds();
  window.width *= m_percent / 100;
  // At 25 percent of a width of 200 the window is 50 wide and starts at 150.
  if (m_reversed) window.x = contentSize().width - window.width;
  picture().drawPart(renderer, state, localBounds(), window, shader().get());
}

Owned<Widget> LoadingBar::duplicate() const {
  auto copy = make<LoadingBar>("", m_percent);
  copy->copyImageFrom(*this);
  copy->m_reversed = m_reversed;
  return copy;
}

}  // namespace dusk
