/*
 * Measures text and breaks it into lines; it draws nothing. breakLines decodes the text, cleans
 * out control characters and hands each stretch between line feeds to wrapParagraph, which asks
 * fitOnLine again and again how many characters the next line takes. Widths are sums of font
 * advances times the style's size, in textWidth as in fitOnLine, so both must change together.
 */
#include "engine/text/TextLayout.h"

#include <cmath>

#include "engine/text/Utf8.h"

namespace dusk {
namespace {

constexpr float kLineSpacing = 1.2f;
// A text must fit in a box of its own measured width, whatever the rounding.
constexpr float kWidthSlack = 0.01f;

constexpr std::u32string_view kNeverFirst = U"，。、；：！？）》」』】”’…,.;:!?)]% ";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([";
constexpr char32_t kFirstEastAsian = 0x2E80;

bool isInWord(char32_t character) { return character < kFirstEastAsian && character != U' '; }

// Between two characters below 0x2E80 a break needs a space. The space is listed in kNeverFirst,
// so the break falls after it and not before it.
bool mayBreakBetween(char32_t before, char32_t after) {
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return !(isInWord(before) && isInWord(after));
}

void wrapParagraph(std::u32string_view rest, const TextStyle& style, float width,
                   std::vector<TextLine>& lines) {
  // The body runs at least once, so an empty paragraph still yields an empty line.
  do {
    std::u32string_view line = rest.substr(0, width > 0 ? fitOnLine(rest, style, width) : rest.size());
    // Taken off before the spaces are trimmed, so that trimmed spaces do not start the next line.
    // The paragraph's last line keeps its trailing spaces.
    rest.remove_prefix(line.size());
    while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
    lines.push_back({std::u32string(line), textWidth(line, style)});
  } while (!rest.empty());
}

}  // namespace

float lineHeight(const TextStyle& style) { return std::round(style.size * kLineSpacing); }

float textWidth(std::u32string_view characters, const TextStyle& style) {
  Fonts& fonts = Fonts::getInstance();
  float width = 0;
  for (const char32_t character : characters) width += fonts.advance(style.font, character) * style.size;
  return width;
}

std::size_t fitOnLine(std::u32string_view characters, const TextStyle& style, float width,
                      bool mayStayEmpty) {
  Fonts& fonts = Fonts::getInstance();
  std::size_t lastBreak = 0;
  float used = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Noted before the width is checked, so a break right before the character that overflows
    // still counts.
    if (i > 0 && mayBreakBetween(characters[i - 1], characters[i])) lastBreak = i;
    used += fonts.advance(style.font, characters[i]) * style.size;
    // Spaces may hang over the end.
    if (used <= width + kWidthSlack || characters[i] == U' ') continue;
    // With equal advances and room for four characters, "ab cd" overflows at index 4 with
    // lastBreak 3, and "ab " goes on the line. The minimum of 1 keeps wrapParagraph's loop moving
    // when not even one character fits.
    return lastBreak > 0 || mayStayEmpty ? lastBreak : std::max<std::size_t>(i, 1);
  }
  return characters.size();
}

std::vector<TextLine> breakLines(std::string_view text, const TextStyle& style, float width) {
  std::u32string characters = utf8::decode(text);
  std::ranges::replace(characters, U'\t', U' ');
  // Carriage returns go too, so a CR LF pair breaks the line once.
  std::erase_if(characters, [](char32_t character) { return character < U' ' && character != U'\n'; });

  std::vector<TextLine> lines;
  // The start may equal the size, so that a text ending in a line feed gets a last empty line:
  // "a\n" gives two lines.
  for (std::size_t start = 0; !characters.empty() && start <= characters.size();) {
    const std::size_t end = std::min(characters.find(U'\n', start), characters.size());
    wrapParagraph(std::u32string_view(characters).substr(start, end - start), style, width, lines);
    start = end + 1;
  }
  return lines;
}

}  // namespace dusk
