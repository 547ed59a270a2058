#pragma once

#include <cstdint>
#include <ctime>

namespace dusk {

using Seconds = double;

// The length of one step of logic, whatever the display's rate.
inline constexpr Seconds kFrameTime = 1.0 / 60;

// Sums of frame times fall a rounding error short of round durations; this much early counts as due.
inline constexpr Seconds kTimeSlack = 1e-6;

// The calendar clock and the time zone.
class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds since 1970, with a fraction.
  virtual Seconds now() const = 0;
  // The local date and time of a moment.
  virtual std::tm local(std::int64_t moment) const = 0;

  std::int64_t wholeSeconds() const { return static_cast<std::int64_t>(now()); }
};

class SystemClock final : public Clock {
 public:
  Seconds now() const override;
  std::tm local(std::int64_t moment) const override;
};

// A clock that moves only when told to, in a fixed time zone.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(Seconds start, int secondsEastOfUtc = 0) : m_now(start), m_zone(secondsEastOfUtc) {}

  void advance(Seconds by) { m_now += by; }
  Seconds now() const override { return m_now; }
  std::tm local(std::int64_t moment) const override;

 private:
  Seconds m_now;
  int m_zone;
};

}  // namespace dusk
