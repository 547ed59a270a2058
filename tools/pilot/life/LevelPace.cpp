#include "pilot/life/LevelPace.h"

#include <optional>

namespace dusk::pilot {
namespace {

constexpr Seconds kBattleAndChores = 120;

}  // namespace

SlowestLevel slowestLevel(const std::map<int, Seconds>& reached) {
  SlowestLevel slowest;
  std::optional<Seconds> before;
  for (auto at = reached.begin(); at != reached.end(); ++at) {
    if (at == reached.begin()) continue;
    const Seconds taken = at->second - std::prev(at)->second;
    if (before && taken / *before > slowest.growth) slowest = {at->first, taken / *before};
    if (taken >= kBattleAndChores) before = taken;
  }
  return slowest;
}

}  // namespace dusk::pilot
