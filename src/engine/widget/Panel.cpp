/*
 * Paints a fill with an image over it and, if asked, draws itself and its children inside a clip.
 */
#include "engine/widget/Panel.h"

#include "engine/render/Renderer.h"
#include "engine/widget/Face.h"

namespace dusk {

void Panel::setBackgroundImage(std::string_view image) { loadFace(m_background, image); }

void Panel::visit(Renderer& renderer, const DrawState& parent) {
  if (!isVisible()) return;
  const DrawState state = drawState(parent);
  // The clip is popped again before visit returns, so what a subclass draws afterwards, such as a
  // scroll bar, is not cut by it.
  if (m_clipping) renderer.pushClip(state.transform.apply(localBounds()));
  drawSubtree(renderer, state);
  if (m_clipping) renderer.popClip();
}

void Panel::draw(Renderer& renderer, const DrawState& state) {
  if (m_fill.a > 0) renderer.drawQuad({}, {state.transform, state.color * m_fill}, localBounds());
  m_background.draw(renderer, state, localBounds(), shader().get());
}

// Kept apart from duplicate so that a subclass can fill a copy of its own type.
void Panel::copyPanelFrom(const Panel& other) {
  m_fill = other.m_fill;
  m_background = other.m_background;
  m_clipping = other.m_clipping;
}

Owned<Widget> Panel::duplicate() const {
  auto copy = make<Panel>();
  copy->copyPanelFrom(*this);
  return copy;
}

}  // namespace dusk
