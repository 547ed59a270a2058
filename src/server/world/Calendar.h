#pragma once

#include <cstdint>

#include "rules/Defaults.h"
#include "rules/protocol/wire/Fields.h"

namespace dusk::server {

// The game's wall clock, read in its own time zone (UTC+8). Every rule that resets by the day, the week, the
// month or the season asks this one class, so that all of them agree on when a period begins. Nothing resets
// by a timer: a count is stored with the period it belongs to (see PeriodCount), and a read in another period
// sees none. That keeps a reset right after a pause, a restart or a clock moved by hand.
class Calendar {
 public:
  static constexpr std::int64_t kZoneOffset = kGameTimeZone;
  static constexpr std::int64_t kDay = 24 * 3600;

  // A moment as the game's clock shows it.
  struct Local {
    int year = 1970;
    int month = 1;     // 1 to 12
    int monthDay = 1;  // 1 to 31
    int weekDay = 4;   // 1 Monday to 7 Sunday
    int hour = 0, minute = 0, second = 0;
    int daysInMonth = 31;
  };

  explicit Calendar(std::int64_t unixTime) : m_now(unixTime) {}

  std::int64_t now() const { return m_now; }
  Local local() const;

  // Whole numbers that change exactly when their period does; each only grows with time.
  int day() const;                       // days since 1970-01-01, from 00:00
  int week() const;                      // weeks from Monday 00:00
  int month() const;                     // year * 12 + month - 1, from the 1st at 00:00
  int armyWeek() const;                  // the army's weeks, from Saturday 14:00
  int season() const { return week(); }  // an arena season lasts a week from Monday 00:00

  // When the current day, week, army week and month began and end, in Unix time.
  std::int64_t startOfDay() const;
  std::int64_t startOfWeek() const;
  std::int64_t startOfArmyWeek() const;
  std::int64_t startOfMonth() const;
  std::int64_t endOfDay() const { return startOfDay() + kDay; }
  std::int64_t endOfWeek() const { return startOfWeek() + 7 * kDay; }

  // Today's moment at that hour and minute, in Unix time.
  std::int64_t today(int hour, int minute = 0) const { return startOfDay() + hour * 3600 + minute * 60; }
  // Whether the clock stands in [from, to) of today, in hours and minutes.
  bool within(int fromHour, int fromMinute, int toHour, int toMinute) const {
    return m_now >= today(fromHour, fromMinute) && m_now < today(toHour, toMinute);
  }

  // Reads a text such as "2025-03-08 13:59" (seconds optional) as game time; throws std::invalid_argument.
  static std::int64_t parse(const std::string& text);

 private:
  std::int64_t local(std::int64_t unixTime) const { return unixTime + kZoneOffset; }

  std::int64_t m_now;
};

// A count that belongs to one period (a day, a week ...). Read in another period, it is 0; written in a new
// period, it starts again from 0. A clock set back does not revive an old period's count: a period before the
// stored one reads as the stored one's, so that what was used up stays used up.
struct PeriodCount {
  int Period = 0;
  int Count = 0;
  WIRE_FIELDS(Period, Count)

  int in(int period) const { return period > Period ? 0 : Count; }
  int& at(int period) {
    if (period > Period) {
      Period = period;
      Count = 0;
    }
    return Count;
  }
};

}  // namespace dusk::server
