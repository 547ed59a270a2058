/*
 * Draws a box image with a mark over it while selected, and turns the selection over when a press
 * ends.
 */
#include "engine/widget/CheckBox.h"

#include "engine/widget/Face.h"

namespace dusk {

CheckBox::CheckBox(std::string_view box, std::string_view mark) : ImageView(box) {
  loadFace(m_mark, mark);
  setTouchEnabled(true);
}

void CheckBox::onPress(TouchEvent event) {
  if (event != TouchEvent::Ended) return;
  m_selected = !m_selected;
  // Calls a copy, so that the function stays alive if it sets another callback while it runs.
  if (const auto callback = m_onToggle) callback(m_selected);
}

void CheckBox::draw(Renderer& renderer, const DrawState& state) {
  ImageView::draw(renderer, state);
  // The mark keeps its own size and is centred, however large the box is.
  const Rect area{contentSize().center() - m_mark.size().center(), m_mark.size()};
  if (m_selected) m_mark.draw(renderer, state, area, shader().get());
}

// The callback is not copied, so a clone needs one of its own.
Owned<Widget> CheckBox::duplicate() const {
  auto copy = make<CheckBox>();
  copy->copyImageFrom(*this);
  copy->m_mark = m_mark;
  copy->m_selected = m_selected;
  return copy;
}

}  // namespace dusk
