#pragma once

#include <string>

#include "bake/sound/Synth.h"

namespace dusk::bake {

// The file carries the encoder's delay and padding, so a decoder gives back exactly as many samples.
std::string encodeMp3(const Samples& sound);

}  // namespace dusk::bake
