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

  // Whether every pixel of the area, in pixels from the top left, and of a pixel's margin around it, which
  // smooth sampling reaches, is opaque. An area that leaves the image is not; the margin stops at the edge,
  // where a sheet that does not repeat samples its own border.
  bool covers(const Rect& area) const;

 private:
  int m_width = 0;
  int m_height = 0;
  BlockCounts m_seeThrough;  // blocks with a pixel that is not opaque
};

}  // namespace dusk
