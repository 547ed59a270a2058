#pragma once

#include <optional>

namespace dusk {

// How many threads Mesa's software rasteriser should draw with on a machine of `cores` processors, or nothing
// to keep its own choice, one thread for each. Every thread is woken, set up and waited for in every frame,
// which costs processor time of its own, while the heaviest battle needs only a few to draw in time: so
// half the cores, at least four and at most eight. A machine of four cores or fewer keeps one for each.
std::optional<int> rasterThreadsFor(unsigned cores);

// Tells the software rasteriser how many threads to draw with, unless the environment already says so. It
// reads this when the first GL context is made; any other driver ignores it.
void chooseRasterThreads();

}  // namespace dusk
