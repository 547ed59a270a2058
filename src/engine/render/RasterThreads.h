#pragma once

#include <optional>

namespace dusk {

// How many threads Mesa's software rasteriser should draw with on a machine of `cores` processors, or nothing
// to keep its own choice, one thread for each. A frame's pixels are split among all of them, and each one
// that wakes for its share first fetches the frame's textures and shader code into a cache of its own: on a
// virtual machine whose cores lie far apart, beyond eight threads that costs more processor time than the
// heaviest battle gains in time. So at most eight.
std::optional<int> rasterThreadsFor(unsigned cores);

// Tells the software rasteriser how many threads to draw with, unless the environment already says so. It
// reads this when the first GL context is made; any other driver ignores it.
void chooseRasterThreads();

}  // namespace dusk
