#pragma once

#include <vector>

#include "bake/image/Bitmap.h"

namespace dusk::bake {

struct PackedBitmaps {
  Bitmap texture;
  std::vector<PixelRect> rects;  // Where each bitmap lies, in the order given.
};

// Lays bitmaps out on one texture, unrotated, each with its edge pixels repeated once around it so that
// filtering never picks up a neighbour. Throws if they need more than 4096 by 4096.
PackedBitmaps packBitmaps(const std::vector<Bitmap>& bitmaps);

}  // namespace dusk::bake
