#pragma once

#include "bake/image/Bitmap.h"
#include "bake/rig/Figure.h"

namespace dusk::bake {

struct Puppet;

// The part of the resting figure that `portrait` names, on a disc with an ink rim.
Bitmap drawPortrait(const Puppet& puppet, const Figure::Portrait& portrait);

}  // namespace dusk::bake
