#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/render/Pixels.h"

namespace dusk {

enum class Font {
  Text,     // running text
  Heading,  // headings and digits
};

// A character drawn in white, and where its top left corner lies: right of the pen and above the baseline.
struct GlyphImage {
  Pixels pixels;
  int left = 0;
  int top = 0;
};

// The two typefaces, found through fontconfig. A character that one lacks is taken from the other.
// Widths do not depend on the size at which a text is drawn, so a layout is the same in every window.
class Fonts {
 public:
  static Fonts& getInstance();

  // Throws std::runtime_error if the machine has no font at all.
  Fonts();
  ~Fonts();

  // How far the character moves the pen, as a share of the font size.
  float advance(Font font, char32_t character);
  // With an `outline`, the image is the character's border of that many pixels.
  GlyphImage render(Font font, char32_t character, int pixelSize, int outline);

 private:
  class Face;
  Face& faceFor(Font font, char32_t character);

  std::array<std::unique_ptr<Face>, 2> m_faces;
};

}  // namespace dusk
