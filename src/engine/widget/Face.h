#pragma once

#include <string_view>

#include "engine/render/Picture.h"

namespace dusk {

// Gives the picture a new image, as a nine-slice if it was baked as one, and keeps its flips and blending.
void loadFace(Picture& picture, std::string_view image);

// The name of the picture's image; empty without one.
std::string faceName(const Picture& picture);

}  // namespace dusk
