#pragma once

#include <map>
#include <vector>

#include "engine/base/Clock.h"

namespace dusk::pilot {

// The level that took longest against the one before it, for the balance's rule that no level takes more than
// four times the one before.
struct SlowestLevel {
  int level = 0;
  double growth = 0;  // its time over that of the level before it
};

// `reached` holds each level with the seconds of play at which the hero had it, and `rounds` the seconds at
// which each round of chores and the battle after it began, in order. A level that took less than a battle
// and the chores after it, or that began and ended within one round, came with that round's few rewards and
// says nothing of the curve, so each level is measured against the last one before it that was neither.
SlowestLevel slowestLevel(const std::map<int, Seconds>& reached, const std::vector<Seconds>& rounds);

}  // namespace dusk::pilot
