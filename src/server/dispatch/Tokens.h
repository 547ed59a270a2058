#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dusk::server {

// 128 bits from the system's random source, in hexadecimal.
std::string newToken();

// A slow salted hash (scrypt) in hexadecimal: what the database holds in place of an account's secret.
std::string slowHash(std::string_view secret, std::string_view salt);
using SecretHash = std::function<std::string(std::string_view secret, std::string_view salt)>;

// SHA-256 in hexadecimal: what the database holds in place of a token or a request.
std::string digest(std::string_view text);

}  // namespace dusk::server
