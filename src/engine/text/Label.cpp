/*
 * Passes changes on to a text block and then copies the block's size to the node. A new setter
 * that affects the layout must do both, or the anchor would work with an old size.
 */
#include "engine/text/Label.h"

namespace dusk {

Label::Label(std::string_view text, const TextStyle& style) : m_block(text, style) {
  setAnchor({0.5f, 0.5f});
  setContentSize(m_block.size());
}

void Label::setText(std::string_view text) {
  m_block.setText(text);
  setContentSize(m_block.size());
}

void Label::setStyle(const TextStyle& style) {
  m_block.setStyle(style);
  setContentSize(m_block.size());
}

void Label::setBox(Size box) {
  m_block.setBox(box);
  setContentSize(m_block.size());
}

void Label::setFontSize(float size) {
  // The block's style can only be read through style(), so a changed copy goes through setStyle(),
  // which also updates the content size.
  TextStyle changed = style();
  changed.size = size;
  setStyle(changed);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  m_block.draw(renderer, state, {0, 0}, shader().get());
}

}  // namespace dusk
