#include "core/global/Text.h"

#include <bit>

namespace dusk {

std::vector<TextCharacter> comminuteText(std::string_view text) {
  std::vector<TextCharacter> characters;
  for (size_t at = 0; at < text.size();) {
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(text[at]));
    const size_t length = leadingOnes >= 2 && leadingOnes <= 4 ? leadingOnes : 1;
    characters.push_back({std::string(text.substr(at, length)), length >= 3 ? 1 : 0.5});
    at += length;
  }
  return characters;
}

}  // namespace dusk
