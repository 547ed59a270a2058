#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/text/Fonts.h"

namespace dusk {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
  float size = 20;
  Color color;
  Font font = Font::Text;
  // The width of a border around the characters. It is drawn outside the text's box and does not enlarge it.
  float outline = 0;
  Color outlineColor = kBlack;
  HAlign align = HAlign::Left;
  VAlign verticalAlign = VAlign::Top;

  bool operator==(const TextStyle&) const = default;
};

struct TextLine {
  std::u32string characters;
  float width = 0;
};

float lineHeight(const TextStyle& style);
float textWidth(std::u32string_view characters, const TextStyle& style);

// How many of the characters go on a line of that width. Latin words stay whole and closing punctuation stays
// with the character before it; only a word that is too long for a line by itself is split. A line takes at
// least one character, unless it `mayStayEmpty` because something else already stands on it.
std::size_t fitOnLine(std::u32string_view characters, const TextStyle& style, float width,
                      bool mayStayEmpty = false);

// Breaks at line feeds and, unless `width` is 0, where a line is full. The empty text has no line.
std::vector<TextLine> breakLines(std::string_view text, const TextStyle& style, float width);

}  // namespace dusk
