/*
 * Checks only the form of a recording's address, not whether the recording exists.
 */
#include "rules/protocol/VoiceWire.h"

#include <algorithm>

namespace dusk::voice {

bool isRecordingUrl(std::string_view url) {
  constexpr std::string_view kPrefix = "rec/";
  constexpr std::size_t kIdDigits = 32;
  // Exactly 4 + 32 = 36 characters pass, so nothing may follow the digits.
  if (!url.starts_with(kPrefix) || url.size() != kPrefix.size() + kIdDigits) return false;
  return std::ranges::all_of(url.substr(kPrefix.size()), [](char digit) {
    return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
  });
}

}  // namespace dusk::voice
