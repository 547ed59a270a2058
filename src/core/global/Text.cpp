/*
 * Cuts text into UTF-8 characters by their lead bytes, or into pieces at a separator.
 */
#include "core/global/Text.h"

#include <bit>

namespace dusk {

std::vector<TextCharacter> comminuteText(std::string_view text) {
  std::vector<TextCharacter> characters;
  for (size_t at = 0; at < text.size();) {
    // ASCII has 0 leading ones, a continuation byte 1, and a lead byte as many as its character
    // has bytes.
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(text[at]));
    const size_t length = leadingOnes >= 2 && leadingOnes <= 4 ? leadingOnes : 1;
    characters.push_back({std::string(text.substr(at, length)), length >= 3 ? 1 : 0.5});
    at += length;
  }
  return characters;
}

std::vector<std::string> splitText(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // Without a further separator the length is oversized, and substr stops at the end.
    pieces.emplace_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return pieces;
    start = end + 1;
  }
}

}  // namespace dusk
