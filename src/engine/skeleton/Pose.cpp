/*
 * Builds the pose of a figure in steps that must come in order. A reset gives the rest state,
 * animations are then applied on top, poses may be blended, and the bones' offsets are finally
 * turned into transforms. Bones and slots are matched to the skeleton by index, so one pose must
 * stay with one skeleton's data.
 */
#include "engine/skeleton/Pose.h"

#include <cmath>

namespace dusk {

void Pose::reset(const SkeletonData& data) {
  bones.assign(data.bones.size(), {});
  slots.clear();
  for (const SkeletonData::Slot& slot : data.slots) slots.push_back({slot.attachment, slot.alpha});
}

void Pose::apply(const SkeletonData::Animation& animation, float time) {
  using enum SkeletonData::Channel;
  // If a lower track left a rotation of 10 and the key says 5, an additive animation gives 15 and
  // any other gives 5. Scales multiply instead, so that a factor of 1 changes nothing.
  const auto shift = [&](float& field, float value) { field = animation.additive ? field + value : value; };
  const auto scale = [&](float& field, float value) { field = animation.additive ? field * value : value; };

  for (const SkeletonData::Timeline& timeline : animation.timelines) {
    const float value = timeline.valueAt(time);
    switch (timeline.channel) {
      case X: shift(bones[timeline.target].x, value); break;
      case Y: shift(bones[timeline.target].y, value); break;
      case Rotation: shift(bones[timeline.target].rotation, value); break;
      case ScaleX: scale(bones[timeline.target].scaleX, value); break;
      case ScaleY: scale(bones[timeline.target].scaleY, value); break;
      case Alpha: slots[timeline.target].alpha = value; break;
      // The cast loses nothing, because valueAt steps between attachment keys and never
      // interpolates them.
      case Attachment: slots[timeline.target].attachment = static_cast<int>(value); break;
    }
  }
}

void Pose::blendTo(const Pose& other, float weight) {
  for (size_t i = 0; i < bones.size(); ++i) {
    for (const auto field : {&Bone::x, &Bone::y, &Bone::scaleX, &Bone::scaleY})
      bones[i].*field = std::lerp(bones[i].*field, other.bones[i].*field, weight);
    // The short way round, or a wheel would spin back through all its turns.
    bones[i].rotation += std::remainder(other.bones[i].rotation - bones[i].rotation, 360.f) * weight;
  }
  for (size_t i = 0; i < slots.size(); ++i)
    slots[i] = {other.slots[i].attachment, std::lerp(slots[i].alpha, other.slots[i].alpha, weight)};
}

void Pose::place(const SkeletonData& data, std::vector<Transform>& out) const {
  out.resize(bones.size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const SkeletonData::Bone& rest = data.bones[i];
    const Bone& bone = bones[i];
    const Transform local = Transform::of(rest.position + Vec2{bone.x, bone.y},
                                          -(rest.rotation + bone.rotation), {bone.scaleX, bone.scaleY});
    // A parent stands earlier in the list, so its transform is already written in this pass. The
    // product carries the bone through all its ancestors.
    out[i] = rest.parent < 0 ? local : out[rest.parent] * local;
  }
}

}  // namespace dusk
