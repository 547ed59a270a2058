#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace dusk {

class Renderer;
class Shader;
struct DrawState;

// A text in one style, laid out in a box. It is a plain value, for nodes that draw text without a child.
// It can be measured at once, and is drawn at the window's real resolution.
class TextBlock {
 public:
  explicit TextBlock(std::string_view text = {}, const TextStyle& style = {})
      : m_text(text), m_style(style) {}

  const std::string& text() const { return m_text; }
  void setText(std::string_view text);
  const TextStyle& style() const { return m_style; }
  void setStyle(const TextStyle& style);
  // Lines wrap at the box's width and are aligned in it. A side of 0, as at first, follows the text.
  Size box() const { return m_box; }
  void setBox(Size box);

  const std::vector<TextLine>& lines() const;
  int lineCount() const { return static_cast<int>(lines().size()); }
  // What the lines take up.
  Size textSize() const;
  // The box, with the text's own measure for a side of 0.
  Size size() const;

  // Draws it with the lower-left corner of `size()` at `origin`.
  void draw(Renderer& renderer, const DrawState& state, Vec2 origin = {0, 0},
            const Shader* shader = nullptr) const;

 private:
  struct Quad {
    TextureRef texture;
    Rect area;
    Rect source;
  };
  // The glyphs as they were last drawn, at so many pixels for each unit.
  struct Glyphs {
    float density = 0;
    std::vector<Quad> border;
    std::vector<Quad> fill;
  };

  void changed();
  float densityFor(float pixelScale, float nodeScale) const;
  std::vector<Quad> placeGlyphs(float density, int outline) const;

  std::string m_text;
  TextStyle m_style;
  Size m_box;
  mutable std::optional<std::vector<TextLine>> m_lines;
  mutable Glyphs m_glyphs;
  mutable float m_lastNodeScale = 0;
};

}  // namespace dusk
