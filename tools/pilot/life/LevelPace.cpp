#include "pilot/life/LevelPace.h"

#include <limits>
#include <optional>

namespace dusk::pilot {

SlowestLevel slowestLevel(const std::map<int, Seconds>& reached) {
  SlowestLevel slowest;
  std::optional<Seconds> before;
  for (auto at = std::next(reached.begin(), reached.empty() ? 0 : 1); at != reached.end(); ++at) {
    const Seconds taken = at->second - std::prev(at)->second;
    if (before) {
      // Two levels from one reward leave the first with no time of its own, and the next grows without bound.
      const double growth = *before > 0 ? taken / *before : std::numeric_limits<double>::infinity();
      if (taken > 0 && growth > slowest.growth) slowest = {at->first, growth};
    }
    before = taken;
  }
  return slowest;
}

}  // namespace dusk::pilot
