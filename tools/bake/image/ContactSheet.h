#pragma once

#include <string>
#include <vector>

#include "bake/image/Bitmap.h"

namespace dusk::bake {

struct Captioned {
  std::string caption;
  Bitmap bitmap;
};

// Lays pictures out in rows on a dark ground, each over its caption. Very wide ones are scaled down.
Bitmap contactSheet(const std::vector<Captioned>& pictures);

}  // namespace dusk::bake
