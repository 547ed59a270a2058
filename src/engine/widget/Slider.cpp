/*
 * Maps a finger's place along the track to a percentage and draws the track, the filled part of
 * the bar and the thumb in that order. thumbArea serves both drawing and hit testing, so the thumb
 * can be grabbed where it is seen.
 */
#include "engine/widget/Slider.h"

#include <algorithm>

#include "engine/widget/Face.h"

namespace dusk {

Slider::Slider(std::string_view track, std::string_view bar, std::string_view thumb) : ImageView(track) {
  loadFace(m_bar, bar);
  loadFace(m_thumb, thumb);
  setTouchEnabled(true);
}

void Slider::setPercent(float percent) { m_percent = percent > 0 ? std::min(percent, 100.f) : 0; }

Rect Slider::thumbArea() const {
  // At 25 percent of a width of 200 the centre is at 50. At either end half the thumb sticks out
  // of the track, which is why isUnder tests it separately.
  const Vec2 centre{contentSize().width * m_percent / 100, contentSize().height / 2};
  return {centre - m_thumb.size().center(), m_thumb.size()};
}

bool Slider::isUnder(Vec2 worldPoint) const {
  return hitTest(worldPoint) || thumbArea().contains(worldToLocal(worldPoint));
}

void Slider::onPress(TouchEvent event) {
  if (event == TouchEvent::Began || event == TouchEvent::Moved)
    setPercent(100 * worldToLocal(touch().position).x / contentSize().width);
  else if (const auto callback = m_onRelease)
    callback();
}

void Slider::draw(Renderer& renderer, const DrawState& state) {
  ImageView::draw(renderer, state);
  Rect filled = localBounds();
  filled.width *= m_percent / 100;
  m_bar.drawPart(renderer, state, localBounds(), filled, shader().get());
  m_thumb.draw(renderer, state, thumbArea(), shader().get());
}

Owned<Widget> Slider::duplicate() const {
  auto copy = make<Slider>();
  copy->copyImageFrom(*this);
  copy->m_bar = m_bar;
  copy->m_thumb = m_thumb;
  copy->m_percent = m_percent;
  return copy;
}

}  // namespace dusk
