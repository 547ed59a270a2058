#pragma once

#include <vector>

#include "bake/image/Bitmap.h"
#include "bake/rig/Figure.h"

namespace dusk {
struct Pose;
}

namespace dusk::bake {

class Job;

// A figure put together: its skeleton, in the units of its drawings, and a bitmap for each attachment.
struct Puppet {
  Puppet(Job& job, const Figure& figure);

  // Paints a pose with the feet at the painter's origin, every skin showing.
  void paint(cairo_t* painter, const Pose& pose) const;

  SkeletonData data;
  std::vector<Bitmap> bitmaps;
  std::vector<bool> swappable;  // for each bitmap, whether the game can wear a file in its place

 private:
  void addSlots(Job& job, const Figure& figure);
  void measure();
};

}  // namespace dusk::bake
