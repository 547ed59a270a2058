/*
 * Turns one fixed Unix moment into the game's local date and into whole period numbers, and turns
 * those numbers back into the Unix times at which the periods began. A reading adds the zone
 * offset and then floors; a start multiplies the number out and takes the offset off again. Both
 * directions must use the same anchors, or a period's number and its start would disagree.
 */
#include "server/world/Calendar.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace dusk::server {
namespace {

using namespace std::chrono;

// Floor division, so that moments before 1970 fall into the right period too.
std::int64_t floorDiv(std::int64_t value, std::int64_t by) { return value / by - (value % by < 0 ? 1 : 0); }

constexpr std::int64_t kWeek = 7 * Calendar::kDay;
// 1970-01-01 was a Thursday: Monday 1969-12-29 begins week 0.
constexpr std::int64_t kFirstMonday = -3 * Calendar::kDay;
// The army's week begins on Saturday at 14:00: two days and ten hours before Monday.
constexpr std::int64_t kArmyWeekShift = 2 * Calendar::kDay - 14 * 3600;

year_month_day dateOf(std::int64_t localTime) {
  return year_month_day{sys_days{days{floorDiv(localTime, Calendar::kDay)}}};
}

}  // namespace

Calendar::Local Calendar::local() const {
  const std::int64_t time = local(m_now);
  const year_month_day date = dateOf(time);
  // Flooring keeps the second within 0 to 86399 before 1970 too; 50340, for example, reads as
  // 13:59:00.
  const std::int64_t second = time - floorDiv(time, kDay) * kDay;
  const unsigned weekDay = weekday{sys_days{date}}.iso_encoding();
  const unsigned lastDay = unsigned{year_month_day_last{date.year(), month_day_last{date.month()}}.day()};
  return {int{date.year()},
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          static_cast<int>(weekDay),
          static_cast<int>(second / 3600),
          static_cast<int>(second / 60 % 60),
          static_cast<int>(second % 60),
          static_cast<int>(lastDay)};
}

int Calendar::day() const { return static_cast<int>(floorDiv(local(m_now), kDay)); }
// Thursday 1970-01-01 lies 3 days after the first Monday, still week 0; Monday 1970-01-05 lies 7
// days after it and begins week 1.
int Calendar::week() const { return static_cast<int>(floorDiv(local(m_now) - kFirstMonday, kWeek)); }
int Calendar::armyWeek() const {
  // The shift is 34 hours, which moves Saturday 14:00 onto Monday 00:00, so the number steps
  // there.
  return static_cast<int>(floorDiv(local(m_now) - kFirstMonday + kArmyWeekShift, kWeek));
}
int Calendar::month() const {
  const year_month_day date = dateOf(local(m_now));
  // Counting months from 0 keeps the numbers consecutive over New Year: December 2024 is 24299,
  // January 2025 is 24300.
  return int{date.year()} * 12 + static_cast<int>(unsigned{date.month()}) - 1;
}

std::int64_t Calendar::startOfDay() const { return std::int64_t{day()} * kDay - kZoneOffset; }
std::int64_t Calendar::startOfWeek() const {
  return kFirstMonday + std::int64_t{week()} * kWeek - kZoneOffset;
}
std::int64_t Calendar::startOfArmyWeek() const {
  return kFirstMonday - kArmyWeekShift + std::int64_t{armyWeek()} * kWeek - kZoneOffset;
}
std::int64_t Calendar::startOfMonth() const {
  const year_month_day date = dateOf(local(m_now));
  // The type needs its full name, since a plain `day` here would mean the member function.
  const sys_days first{date.year() / date.month() / std::chrono::day{1}};
  return std::int64_t{first.time_since_epoch().count()} * kDay - kZoneOffset;
}

std::int64_t Calendar::parse(const std::string& text) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0, usedWithSeconds = 0;
  // Five fields suffice, as the seconds are optional. Each %n notes how far the text was read,
  // with and without seconds; one of them must equal the length, so trailing characters are
  // refused.
  const bool read = std::sscanf(text.c_str(), "%d-%d-%d %d:%d%n:%d%n", &y, &mo, &d, &h, &mi, &used, &s,
                                &usedWithSeconds) >= 5;
  const auto length = static_cast<int>(text.size());
  const bool whole = used == length || usedWithSeconds == length;
  const year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                            std::chrono::day{static_cast<unsigned>(d)}};
  if (!read || !whole || !date.ok() || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    throw std::invalid_argument("\"" + text + "\" is not a time such as \"2025-03-08 13:59\"");
  const std::int64_t days = sys_days{date}.time_since_epoch().count();
  return days * kDay + h * 3600 + mi * 60 + s - kZoneOffset;
}

}  // namespace dusk::server
