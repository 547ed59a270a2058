/*
 * Picks a button's look from two states, bright and pressed, each time it is drawn. visit applies
 * the zoom of a press to the button and its children; draw then chooses the face and the tint, and
 * drawTitle puts the title on top, shrunk if it is too wide.
 */
#include "engine/widget/Button.h"

#include <algorithm>

#include "engine/widget/Face.h"

namespace dusk {
namespace {

constexpr Color kDarkened{120, 120, 132};
constexpr Color kFadedTitle{205, 205, 215};
constexpr float kTitleMargin = 10;

// The shift by centre * (1 - scale) keeps the centre where it is: for centre 50 and scale 0.95,
// 2.5 + 50 * 0.95 = 50.
DrawState scaledAbout(const DrawState& state, Vec2 centre, float scale) {
  return {state.transform * Transform::of(centre * (1 - scale), 0, {scale, scale}), state.color};
}

}  // namespace

Button::Button(std::string_view image, std::string_view pressedImage) : ImageView(image) {
  setPressedImage(pressedImage);
  setTouchEnabled(true);
}

void Button::setPressedImage(std::string_view image) { loadFace(m_pressed, image); }

void Button::setDimImage(std::string_view image) { loadFace(m_dim, image); }

void Button::setAvailable(bool available) {
  setEnabled(available);
  setBright(available);
}

void Button::setTitleColor(Color color) {
  // Changes a copy of the style, so that the size, font and outline stay as they are.
  TextStyle style = titleStyle();
  style.color = color;
  setTitleStyle(style);
}

void Button::visit(Renderer& renderer, const DrawState& parent) {
  if (!isVisible()) return;
  // Only the drawing zooms, so that the area that takes the touch stays as it is.
  const DrawState state = drawState(parent);
  drawSubtree(renderer, isPressed() ? scaledAbout(state, contentSize().center(), 1 + m_zoom) : state);
}

void Button::draw(Renderer& renderer, const DrawState& state) {
  // Not being bright goes before being pressed. Null stands for the ordinary image.
  const Picture* special = !isBright() ? &m_dim : isPressed() ? &m_pressed : nullptr;
  const DrawState lit{state.transform, isBright() ? state.color : state.color * kDarkened};
  // A dim image is drawn in its own colours; only the ordinary image that stands in for it is
  // darkened. The special faces fill the whole button and follow the flips of the ordinary image.
  if (special && special->frame) {
    Picture face = *special;
    face.flipX = picture().flipX;
    face.flipY = picture().flipY;
    face.draw(renderer, state, localBounds(), shader().get());
  } else {
    ImageView::draw(renderer, lit);
  }
  if (!title().empty())
    drawTitle(renderer, isBright() ? state : DrawState{state.transform, state.color * kFadedTitle});
}

void Button::drawTitle(Renderer& renderer, const DrawState& state) const {
  const Vec2 centre = contentSize().center();
  const float room = contentSize().width - 2 * kTitleMargin;
  // The title is only ever shrunk: a button 120 wide leaves 100, so a title 125 wide is scaled by
  // 0.8. A button no wider than its two margins leaves the scale at 1.
  const float scale = room > 0 ? std::min(1.f, room / m_title.size().width) : 1;
  m_title.draw(renderer, scaledAbout(state, centre, scale), centre - m_title.size().center(), shader().get());
}

// A field added to Button must be copied here too, or clones lose it.
Owned<Widget> Button::duplicate() const {
  auto copy = make<Button>();
  copy->copyImageFrom(*this);
  copy->m_pressed = m_pressed;
  copy->m_dim = m_dim;
  copy->m_title = m_title;
  copy->m_zoom = m_zoom;
  return copy;
}

}  // namespace dusk
