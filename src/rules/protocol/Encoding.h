#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dusk {

// The MD5 digest in lower-case hexadecimal.
std::string md5_string(std::string_view text);

// Standard base64: padded, without line breaks.
std::string base64_encode(std::string_view bytes);
// Nothing for text that is not padded standard base64. White space at the end is allowed.
std::optional<std::string> base64_decode(std::string_view text);

}  // namespace dusk
