#pragma once

#include <optional>

namespace dusk {

// How many threads Mesa's software rasteriser should draw with on a machine of `cores` processors, or nothing
// to keep its own choice, one thread for each. A frame's pixels are split among all of them, and each wakes
// for its share on a core that has lost the frame's textures and shader code from its cache since the last
// frame. Each extra thread pays that again: on an idle machine of fifteen cores, fifteen threads cost an
// ordinary battle about a third more processor time than seven, while the heaviest battle's frame comes
// out only a millisecond or so shorter. So at most eight.
std::optional<int> rasterThreadsFor(unsigned cores);

// Tells the software rasteriser how many threads to draw with, unless the environment already says so. It
// reads this when the first GL context is made; any other driver ignores it.
void chooseRasterThreads();

}  // namespace dusk
