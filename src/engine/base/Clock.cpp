/*
 * Reads the host's clock, and splits moments into calendar fields by the host's zone or by a fixed
 * offset.
 */
#include "engine/base/Clock.h"

#include <chrono>

namespace dusk {

Seconds SystemClock::now() const {
  return std::chrono::duration<Seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm SystemClock::local(std::int64_t moment) const {
  const std::time_t time = moment;
  std::tm result{};
  localtime_r(&time, &result);
  return result;
}

std::tm ManualClock::local(std::int64_t moment) const {
  // The zone is added first, so moment 0 with 3600 reads 01:00.
  const std::time_t time = moment + m_zone;
  std::tm result{};
  gmtime_r(&time, &result);
  return result;
}

}  // namespace dusk
