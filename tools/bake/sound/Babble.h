#pragma once

#include <string_view>

#include "bake/sound/Synth.h"

namespace dusk::bake {

// A line of wordless speech. Each of "aeiou" is a syllable and a blank is a pause; the voice falls towards
// the end, or rises if the line ends in "?" or "!".
Samples babble(std::string_view line, double pitch);

}  // namespace dusk::bake
