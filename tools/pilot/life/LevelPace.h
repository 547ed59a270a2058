#pragma once

#include <map>

#include "engine/base/Clock.h"

namespace dusk::pilot {

// The level that took longest against the one before it, for the balance's rule that no level takes more than
// four times the one before.
struct SlowestLevel {
  int level = 0;
  double growth = 0;  // its time over that of the level before it
};

// `reached` holds each level with the seconds of play at which the hero had it. A level that took less than a
// battle and the chores after it came mostly with one reward and says nothing of the curve, so each level is
// measured against the last one before it that took longer.
SlowestLevel slowestLevel(const std::map<int, Seconds>& reached);

}  // namespace dusk::pilot
