#pragma once

#include <map>

#include "engine/base/Geometry.h"
#include "engine/render/Shelves.h"
#include "engine/render/Texture.h"
#include "engine/text/Fonts.h"

namespace dusk {

// Keeps the characters that have been drawn in one texture, so that all texts share a batch. When it is full
// it starts afresh; the old texture lives on for as long as some text still shows it.
class GlyphAtlas {
 public:
  struct Key {
    Font font;
    char32_t character;
    int pixelSize;
    int outline;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    TextureRef texture;  // null for a blank
    Rect source;
    Vec2 corner{0, 0};  // the lower left, in pixels from the pen on the baseline
  };

  // Larger characters are drawn stretched.
  static constexpr int kLargestPixelSize = 256;

  static GlyphAtlas& getInstance();

  // Valid until the next call.
  const Glyph& get(const Key& key);

 private:
  static constexpr int kSide = 1024;

  // Starts a new texture if need be.
  glm::ivec2 makeRoom(PixelSize size);

  std::map<Key, Glyph> m_glyphs;
  TextureRef m_texture;
  Shelves m_shelves{{0, 0}};
};

}  // namespace dusk
