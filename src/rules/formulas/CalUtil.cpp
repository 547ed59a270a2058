/*
 * Cuts numbers to a given count of decimals and words a remaining time in Chinese units.
 */
#include "rules/formulas/CalUtil.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

namespace dusk::CalUtil {
namespace {

struct TimeUnit {
  int seconds;
  const char* name;
};

// The order must stay from largest to smallest, as the first unit that fits is taken and the next
// entry supplies the second part.
constexpr TimeUnit kTimeUnits[] = {{86400, "天"}, {3600, "时"}, {60, "分"}, {1, "秒"}};

}  // namespace

double keepDecimalsNum(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::floor(value * scale) / scale;
}

std::string calLimitTimeStr(int seconds) {
  for (const TimeUnit* unit = kTimeUnits; unit != std::end(kTimeUnits); ++unit) {
    if (seconds < unit->seconds) continue;
    std::string text = fmt::format("{}{}", seconds / unit->seconds, unit->name);
    const int rest = seconds % unit->seconds;
    // Seconds leave no rest, so the test of rest comes first and keeps next from being read past
    // the table.
    if (const TimeUnit* next = unit + 1; rest > 0 && rest >= next->seconds) {
      text += fmt::format("{}{}", rest / next->seconds, next->name);
    }
    return text;
  }
  return "已过期";
}

}  // namespace dusk::CalUtil
