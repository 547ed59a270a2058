#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace dusk {

// A whole number held so that a memory editor cannot find it by its value, nor change it unnoticed.
// A default one reads as 0.
struct Secret {
  std::int64_t token = 0;
};

namespace GameMgr {

inline constexpr std::int64_t Secret_Key = 738'917;
inline constexpr std::int64_t kSecretRemainder = 4'241;

// Floors the number; one beyond the range of int is held at the limit.
inline Secret SecretVal(double number) {
  using Limits = std::numeric_limits<int>;
  const double whole =
      std::isnan(number) ? 0 : std::clamp<double>(std::floor(number), Limits::min(), Limits::max());
  return {static_cast<std::int64_t>(whole) * Secret_Key + kSecretRemainder};
}

// 0 for a token that was tampered with.
inline int unSecretVal(Secret secret) {
  const std::int64_t multiple = secret.token - kSecretRemainder;
  return multiple % Secret_Key == 0 ? static_cast<int>(multiple / Secret_Key) : 0;
}

inline std::optional<int> unSecretVal(std::optional<Secret> secret) {
  return secret ? std::optional(unSecretVal(*secret)) : std::nullopt;
}

}  // namespace GameMgr
}  // namespace dusk
