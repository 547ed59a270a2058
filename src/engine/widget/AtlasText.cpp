/*
 * Keeps a text together with its atlas font, fits the widget's size to the text whenever that is
 * set, and draws it.
 */
#include "engine/widget/AtlasText.h"

#include "engine/render/FrameCache.h"

namespace dusk {

// The font must be in place before setText, which measures with it.
AtlasText::AtlasText(std::string_view text, AtlasFont font) : m_font(std::move(font)) { setText(text); }

AtlasText::AtlasText(std::string_view text, std::string_view image, Size cell, char first)
    : AtlasText(text, AtlasFont{loadImage(image), cell, first}) {}

void AtlasText::setText(std::string_view text) {
  m_text = text;
  setContentSize(m_font.measure(m_text));
}

void AtlasText::draw(Renderer& renderer, const DrawState& state) {
  m_font.draw(renderer, state, m_text, shader().get());
}

}  // namespace dusk
