/*
 * Draws text from an image of equal cells: a window of one cell moves right along the text, and
 * the picture is shifted behind it for each character. The label measures its content size again
 * whenever its text is set.
 */
#include "engine/text/AtlasLabel.h"

#include "engine/render/FrameCache.h"
#include "engine/render/Picture.h"

#include <utility>

namespace dusk {

void AtlasFont::draw(Renderer& renderer, const DrawState& state, std::string_view text,
                     const Shader* shader) const {
  if (!image || cell.width <= 0) return;
  // At least one column, so that an image narrower than a cell does not cause a division by zero
  // below.
  const int columns = std::max(static_cast<int>(image->size.width / cell.width), 1);
  const Picture whole{image};
  Rect window({0, 0}, cell);
  for (const char character : text) {
    if (const int index = character - first; index >= 0) {
      // The whole image is placed so that the character's cell falls in the window.
      const Vec2 cellCorner = Vec2(index % columns, index / columns + 1) * cell.extent();
      // Rows count from the top of the image while y grows upwards. With 10 columns, index 12 is
      // column 2 of row 1: the picture moves left by 2 cells, and its lower edge lies at 2 cell
      // heights less the image height, which puts the bottom of row 1 at 0.
      const Rect area({window.x - cellCorner.x, cellCorner.y - image->size.height}, image->size);
      whole.drawPart(renderer, state, area, window, shader);
    }
    window.x += cell.width;
  }
}

AtlasLabel::AtlasLabel(std::string_view text, std::string_view image, Size cell, char first)
    : AtlasLabel(text, loadImage(image), cell, first) {}

AtlasLabel::AtlasLabel(std::string_view text, FrameRef image, Size cell, char first)
    : m_font{std::move(image), cell, first} {
  setText(text);
}

void AtlasLabel::setText(std::string_view text) {
  m_text = text;
  setContentSize(m_font.measure(m_text));
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state) {
  m_font.draw(renderer, state, m_text, shader().get());
}

}  // namespace dusk
