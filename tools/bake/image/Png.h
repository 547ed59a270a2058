#pragma once

#include <string>

#include "bake/image/Bitmap.h"

namespace dusk::bake {

// The bytes of a PNG file with straight alpha, compressed for speed rather than size.
std::string encodePng(const Bitmap& bitmap);

}  // namespace dusk::bake
