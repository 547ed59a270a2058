#pragma once

#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace dusk {

// Where every bone of a skeleton is and what every slot shows at one moment.
struct Pose {
  // A bone's departure from rest.
  struct Bone {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  };
  struct Slot {
    int attachment = -1;
    float alpha = 1;
  };

  void reset(const SkeletonData& data);
  // Sets the channels that the animation has keys for and leaves the others.
  void apply(const SkeletonData::Animation& animation, float time);
  // Moves `weight` of the way to `other`. Attachments cannot blend and take the other's at once.
  void blendTo(const Pose& other, float weight);
  // Fills `out` with the transform from each bone's frame to the skeleton's.
  void place(const SkeletonData& data, std::vector<Transform>& out) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
};

}  // namespace dusk
