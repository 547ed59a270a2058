#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/Pixels.h"

namespace dusk {

// Pixels kept small while they wait to be drawn. A sheet, with its clear margins and flat colours, packs to a
// tenth of its size or less, and unpacks in a fraction of the time that decoding its file takes. A large
// image is packed in bands of rows that unpack side by side.
struct PackedPixels {
  int width = 0;
  int height = 0;
  std::vector<std::vector<std::byte>> bands;  // from the top, all of the same height but the last
  ChannelOrder order = ChannelOrder::RedFirst;
};

// Both may run on any thread; `unpack` throws std::runtime_error if the data are damaged.
PackedPixels pack(const Pixels& pixels);
Pixels unpack(const PackedPixels& packed);

}  // namespace dusk
