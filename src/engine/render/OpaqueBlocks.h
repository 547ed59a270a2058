#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/BlockCounts.h"
#include "engine/render/Pixels.h"

namespace dusk {

// Which parts of an image are opaque, in blocks of a few pixels, so that a piece of a sheet that is opaque
// throughout can be drawn without blending although the sheet as a whole is not.
class OpaqueBlocks {
 public:
  static constexpr int kBlock = 8;

  OpaqueBlocks() = default;
  explicit OpaqueBlocks(const Pixels& pixels);

  // Whether every pixel that smooth sampling within the area, in pixels from the top left, reaches is opaque.
  // A sample weighs the pixels whose centres lie within a pixel of it, so the area reaches the pixel beyond
  // an edge unless that edge lies half a pixel or more within the pixels it bounds, as the edges of a map's
  // tiles do. An area that leaves the image is not opaque; beyond its edge a sheet that does not repeat
  // samples its own border.
  bool covers(const Rect& area) const;

 private:
  int m_width = 0;
  int m_height = 0;
  BlockCounts m_seeThrough;  // blocks with a pixel that is not opaque
};

}  // namespace dusk
