/*
 * Breaks a text into lines, turns them into textured quads and draws these. Lines and quads are
 * cached: a setter drops both when its value really changes, lines are broken again when next
 * needed, and quads are placed again when the text is drawn at another density, that is, pixels
 * per unit. The caches are mutable, so even const calls such as size() and draw() write to them.
 * Line widths and wrapping are in units and do not depend on the density.
 */
#include "engine/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/render/Renderer.h"
#include "engine/text/GlyphAtlas.h"

namespace dusk {
namespace {

// How far the baseline lies below the middle of a line, in font sizes: this centres Chinese characters.
constexpr float kBaselineDrop = 0.36f;
constexpr float kScaleStep = 0.05f;
constexpr float kSameScale = 0.001f;

// Left or top 0, centre a half, right or bottom 1.
float share(auto alignment) { return static_cast<float>(alignment) / 2; }

}  // namespace

void TextBlock::setText(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  changed();
}

void TextBlock::setStyle(const TextStyle& style) {
  // exchange() stores the new style and returns the old one, so the comparison sees both.
  if (std::exchange(m_style, style) != style) changed();
}

void TextBlock::setBox(Size box) {
  if (std::exchange(m_box, box) != box) changed();
}

void TextBlock::changed() {
  m_lines.reset();
  // Empty glyphs have a density of 0, which makes the next draw() place them anew.
  m_glyphs = {};
}

const std::vector<TextLine>& TextBlock::lines() const {
  if (!m_lines) m_lines = breakLines(m_text, m_style, m_box.width);
  return *m_lines;
}

Size TextBlock::textSize() const {
  float width = 0;
  for (const TextLine& line : lines()) width = std::max(width, line.width);
  return {std::ceil(width), lineHeight(m_style) * static_cast<float>(lines().size())};
}

Size TextBlock::size() const {
  const Size text = textSize();
  return {m_box.width > 0 ? m_box.width : text.width, m_box.height > 0 ? m_box.height : text.height};
}

// A text at rest gets glyphs of just its size. While it zooms, a few sizes serve for the whole way.
float TextBlock::densityFor(float pixelScale, float nodeScale) const {
  // At rest means that the scale has hardly changed since the last call. The first call compares
  // with 0, so a text normally starts with the coarse steps.
  const bool atRest = std::abs(std::exchange(m_lastNodeScale, nodeScale) - nodeScale) < kSameScale;
  // A scale of 1.23 becomes 1.25 at rest and 1 while it changes. The lower limits keep the scale
  // above 0.
  const float scale = atRest ? std::max(std::round(nodeScale / kScaleStep), 1.f) * kScaleStep
                             : std::max(std::round(nodeScale), 1.f);
  // At a font size of 100 the density stops at 2.56, and the quads are stretched beyond that.
  return std::min(pixelScale * scale, GlyphAtlas::kLargestPixelSize / m_style.size);
}

std::vector<TextBlock::Quad> TextBlock::placeGlyphs(float density, int outline) const {
  Fonts& fonts = Fonts::getInstance();
  GlyphAtlas& atlas = GlyphAtlas::getInstance();
  const int pixelSize = std::max(static_cast<int>(std::lround(m_style.size * density)), 1);
  const Size box = size();
  // In a box 100 high, a centred text of 40 starts at 100 - 60 / 2 = 70. A text higher than the
  // box gives a negative difference and starts above it.
  const float top = box.height - (box.height - textSize().height) * share(m_style.verticalAlign);

  std::vector<Quad> quads;
  Vec2 pen(0, top - lineHeight(m_style) / 2 - m_style.size * kBaselineDrop);
  for (const TextLine& line : lines()) {
    pen.x = (box.width - line.width) * share(m_style.align);
    for (const char32_t character : line.characters) {
      // The atlas may start a new texture during this loop, so each quad keeps a reference to its
      // own. The glyph itself must be used up before the next get().
      const auto& [texture, source, corner] = atlas.get({m_style.font, character, pixelSize, outline});
      // The pen is rounded in pixels and then turned back into units. At density 2, a pen at 10.3
      // rounds to pixel 21; a corner of 1 makes it 22, or 11 units.
      const Vec2 place = (glm::round(pen * density) + corner) / density;
      if (texture)
        quads.push_back(
            {texture, {place.x, place.y, source.width / density, source.height / density}, source});
      // The pen itself stays unrounded, so rounding errors do not add up along the line.
      pen.x += fonts.advance(m_style.font, character) * m_style.size;
    }
    pen.y -= lineHeight(m_style);
  }
  return quads;
}

void TextBlock::draw(Renderer& renderer, const DrawState& state, Vec2 origin, const Shader* shader) const {
  // A size of 0 must not get further, because densityFor() divides by it.
  if (m_text.empty() || state.color.a == 0 || m_style.size <= 0) return;
  Transform transform = state.transform;
  transform.origin = transform.apply(origin);
  // Lines that do not fit the box stick out of it, above or below.
  const float spill = std::max(textSize().height - size().height, 0.f) + m_style.outline;
  const Rect reach(-spill, -spill, size().width + 2 * spill, size().height + 2 * spill);
  // A text out of view stops here, before its glyphs are rendered.
  if (!transform.apply(reach).intersects(renderer.visibleRect())) return;

  const float density = densityFor(renderer.pixelScale(), glm::length(transform.yAxis));
  // An exact comparison is enough, because densityFor() rounds the scale to steps and so absorbs
  // small changes.
  if (density != m_glyphs.density) {
    m_glyphs = {density, {}, placeGlyphs(density, 0)};
    // At least 1, because an outline of 0 would give the filled glyph and not its border.
    const int outline = std::max(static_cast<int>(std::lround(m_style.outline * density)), 1);
    if (m_style.outline > 0) m_glyphs.border = placeGlyphs(density, outline);
  }

  // Glyphs are sharp only on whole pixels.
  transform.origin = glm::round(transform.origin * renderer.pixelScale()) / renderer.pixelScale();
  const auto drawAll = [&](const std::vector<Quad>& quads, Color color) {
    const DrawState tinted{transform, state.color * color};
    for (const Quad& quad : quads)
      renderer.drawQuad({quad.texture.get(), shader}, tinted, quad.area, quad.source);
  };
  // The border comes first so that the fill lies on top of it.
  drawAll(m_glyphs.border, m_style.outlineColor);
  drawAll(m_glyphs.fill, m_style.color);
}

}  // namespace dusk
