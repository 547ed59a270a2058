/*
 * A small colour value whose arithmetic works per channel and can run at compile time.
 */
#pragma once

#include <cstdint>

namespace dusk {

// An 8-bit colour with straight alpha.
struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static constexpr Color hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
    // Each cast keeps the low byte: 0x336699 >> 8 is 0x3366, which leaves 0x66 for green.
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), alpha};
  }

  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color o) const {
    // 255 leaves the other factor unchanged, and fractions are cut off: 128 * 128 / 255 gives 64.
    const auto times = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {times(r, o.r), times(g, o.g), times(b, o.b), times(a, o.a)};
  }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace dusk
