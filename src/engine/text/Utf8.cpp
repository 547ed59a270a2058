/*
 * Converts between UTF-8 and UTF-32 with fontconfig's functions, one character at a time.
 */
#include "engine/text/Utf8.h"

#include <fontconfig/fontconfig.h>

namespace dusk::utf8 {

std::u32string decode(std::string_view text) {
  constexpr FcChar32 kLastCharacter = 0x10FFFF;
  std::u32string characters;
  while (!text.empty()) {
    FcChar32 character = 0;
    const int length = FcUtf8ToUcs4(reinterpret_cast<const FcChar8*>(text.data()), &character,
                                    static_cast<int>(text.size()));
    // Values above the last Unicode character count as malformed too. After a malformed byte only
    // that byte is skipped, so decoding resumes at the next one and the loop still advances.
    const bool valid = length > 0 && character <= kLastCharacter;
    characters += valid ? static_cast<char32_t>(character) : U'\uFFFD';
    text.remove_prefix(valid ? length : 1);
  }
  return characters;
}

std::string encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    // The bytes are not terminated; the returned length says how many to append.
    FcChar8 bytes[FC_UTF8_MAX_LEN];
    text.append(reinterpret_cast<const char*>(bytes), FcUcs4ToUtf8(character, bytes));
  }
  return text;
}

}  // namespace dusk::utf8
