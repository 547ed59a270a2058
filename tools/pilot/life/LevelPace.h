#pragma once

#include <map>

#include "engine/base/Clock.h"

namespace dusk::pilot {

// The level that took longest against the one before it, for the balance's rule that no level takes more than
// four times the one before.
struct SlowestLevel {
  int level = 0;
  double growth = 0;  // its time over that of the level before it; infinite after a level that took no time
};

// `reached` holds each level with the seconds of play at which the hero had it. A level's time runs from
// reaching the one before it to reaching it, and each level is measured against the level just before it.
SlowestLevel slowestLevel(const std::map<int, Seconds>& reached);

}  // namespace dusk::pilot
