#pragma once

#include <string>
#include <string_view>

namespace dusk::server {

// 128 bits from the system's random source, in hexadecimal.
std::string newToken();

// SHA-256 in hexadecimal: what the database holds in place of a token or a request.
std::string digest(std::string_view text);

}  // namespace dusk::server
