#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk {

struct TextCharacter {
  std::string bytes;
  double width;  // 1 for a Chinese character, 0.5 for a Latin one

  bool operator==(const TextCharacter&) const = default;
};

// Splits UTF-8 text into characters. A stray byte is a character of its own, and a cut one takes what
// remains.
std::vector<TextCharacter> comminuteText(std::string_view text);

// The pieces between the separators, empty ones too: "a//b" gives three.
std::vector<std::string> splitText(std::string_view text, char separator);

}  // namespace dusk
