#include "pilot/life/LevelPace.h"

#include <algorithm>
#include <optional>

namespace dusk::pilot {
namespace {

constexpr Seconds kBattleAndChores = 120;

}  // namespace

SlowestLevel slowestLevel(const std::map<int, Seconds>& reached, const std::vector<Seconds>& rounds) {
  // Whether a round began after `from` and no later than `to`; `rounds` is in order.
  const auto roundBeganWithin = [&rounds](Seconds from, Seconds to) {
    const auto next = std::ranges::upper_bound(rounds, from);
    return next != rounds.end() && *next <= to;
  };
  SlowestLevel slowest;
  std::optional<Seconds> before;
  for (auto at = reached.begin(); at != reached.end(); ++at) {
    if (at == reached.begin()) continue;
    const Seconds since = std::prev(at)->second;
    const Seconds taken = at->second - since;
    if (before && taken / *before > slowest.growth) slowest = {at->first, taken / *before};
    if (taken >= kBattleAndChores && roundBeganWithin(since, at->second)) before = taken;
  }
  return slowest;
}

}  // namespace dusk::pilot
