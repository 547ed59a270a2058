#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"
#include "engine/text/TextSource.h"

namespace dusk {

// Characters cut from an image that holds them in cells of one size, in the order of their codes.
struct AtlasFont {
  FrameRef image;
  Size cell;
  char first = '0';

  Size measure(std::string_view text) const {
    return {cell.width * static_cast<float>(text.size()), cell.height};
  }
  // From (0, 0) to the right. A character that the image lacks leaves its place empty.
  void draw(Renderer& renderer, const DrawState& state, std::string_view text,
            const Shader* shader = nullptr) const;
};

// A number in an AtlasFont, anchored at its lower-left corner.
class AtlasLabel : public Node, public TextSource {
 public:
  AtlasLabel(std::string_view text, std::string_view image, Size cell, char first = '0');
  // With an image already loaded, for labels made by the hundred.
  AtlasLabel(std::string_view text, FrameRef image, Size cell, char first = '0');

  const std::string& text() const { return m_text; }
  void setText(std::string_view text);
  std::string shownText() const override { return m_text; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  AtlasFont m_font;
  std::string m_text;
};

}  // namespace dusk
