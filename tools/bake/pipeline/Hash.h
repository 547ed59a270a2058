#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace dusk::bake {

// Tells changed content from unchanged. Hashes never leave the build folder that they were made in.
using Hash = std::uint64_t;

inline Hash hashOf(std::string_view bytes, Hash before = 0) {
  constexpr Hash kPrime = 0x100000001b3;
  return (before * kPrime) ^ std::hash<std::string_view>{}(bytes);
}

}  // namespace dusk::bake
