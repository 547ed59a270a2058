#pragma once

#include "bake/sound/Recipe.h"

namespace dusk::bake {

// Plays the <notes> children of a tune or an effect, at the parent's `bpm`, on the <instrument>s of
// `instruments`. With a number of `bars`, each list repeats until it has filled them, and the sound loops.
Samples playScore(const Recipe& parent, const XmlSource& instruments, int bars = 0);

}  // namespace dusk::bake
