/*
 * Keeps the widget's size and the size of its characters in step with a text block. Setters change
 * the wished style or the block and then call refit.
 */
#include "engine/widget/Text.h"

namespace dusk {
namespace {

constexpr float kSmallestShare = 0.55f;

}  // namespace

Text::Text(std::string_view text, const TextStyle& style) : m_style(style), m_block(text, style) { refit(); }

void Text::setText(std::string_view text) {
  if (text == m_block.text()) return;
  m_block.setText(text);
  refit();
}

void Text::setTextColor(Color color) {
  m_style.color = color;
  refit();
}

void Text::setOutline(Color color, float width) {
  m_style.outlineColor = color;
  m_style.outline = width;
  refit();
}

void Text::setAlignment(HAlign align, VAlign verticalAlign) {
  m_style.align = align;
  m_style.verticalAlign = verticalAlign;
  refit();
}

void Text::setBox(Size box) {
  m_block.setBox(box);
  refit();
}

void Text::placeAfter(Node& child, float gap) const {
  child.setAnchor({0, 0.5f});
  child.setPosition(contentSize().width + gap, contentSize().height / 2);
}

// Starts from the wished size each time, so a shortened text grows back. Only wrapped text in a
// box of fixed height shrinks, by 1 a step: from 30 it goes down to 16 at most, the first size not
// above 16.5.
void Text::refit() {
  TextStyle style = m_style;
  m_block.setStyle(style);
  const float room = m_block.box().height;
  while (room > 0 && lineCount() > 1 && textSize().height > room &&
         style.size > m_style.size * kSmallestShare) {
    style.size -= 1;
    m_block.setStyle(style);
  }
  setContentSize(m_block.size());
}

void Text::onContentSizeChanged() {
  // Equal sizes mean that refit made the change; anything else is taken as a new box.
  if (contentSize() != m_block.size()) setBox(contentSize());
}

void Text::draw(Renderer& renderer, const DrawState& state) {
  m_block.draw(renderer, state, {0, 0}, shader().get());
}

Owned<Widget> Text::duplicate() const {
  auto copy = make<Text>(text(), m_style);
  copy->setBox(m_block.box());
  return copy;
}

}  // namespace dusk
