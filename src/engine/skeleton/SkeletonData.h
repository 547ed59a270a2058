#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace dusk {

struct SpriteFrame;

// The bones, pictures and animations of one figure, loaded once and shared by every node that shows it.
// Lengths are in the skeleton's own frame: origin at the feet, y up, the load scale already applied.
struct SkeletonData {
  struct Bone {
    std::string name;
    int parent = -1;  // Always earlier in the list.
    Vec2 position{0, 0};
    float rotation = 0;  // Degrees, counter-clockwise.
    float turn = 1;      // Factor on the extra rotation that the game gives this bone.
  };

  // A picture that a slot can show. One that names a skin shows only while that skin is set.
  struct Attachment {
    std::string name;
    std::string skin;
    Rect box;  // In the frame of its slot's bone.
    std::shared_ptr<const SpriteFrame> frame;
  };

  // A place on a bone for one attachment at a time. Slots are listed from back to front.
  struct Slot {
    int bone = 0;
    int attachment = -1;
    float alpha = 1;
    bool additive = false;
  };

  enum class Channel : std::uint8_t { X, Y, Rotation, ScaleX, ScaleY, Alpha, Attachment };

  struct Key {
    float time = 0;
    float value = 0;
  };

  // One channel of one bone or slot over time. Position and rotation are offsets from the rest pose.
  struct Timeline {
    Channel channel = Channel::X;
    int target = 0;
    std::vector<Key> keys;

    float valueAt(float time) const;
  };

  struct Animation {
    std::string name;
    float duration = 0;
    bool additive = false;  // Moves bones on top of the lower tracks instead of replacing them.
    bool holds = false;     // Keeps its last pose when it ends, on any track.
    std::vector<Timeline> timelines;
  };

  // Data that is still in use is shared, not read again.
  // Gives nothing when a file is absent or damaged, which is reported (see reportDamagedAsset).
  static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile,
                                                  const std::string& atlasFile, float scale = 1);
  // Reads the text of a skeleton file; the attachments are left without frames.
  static SkeletonData parse(std::string_view json, float scale = 1);
  // The text of a skeleton file, in which one of this data's lengths counts as `unit`.
  std::string serialize(float unit = 1) const;

  std::optional<int> findBone(std::string_view name) const;
  std::optional<int> findAttachment(std::string_view name) const;
  const Animation* findAnimation(std::string_view name) const;

  std::string file;
  Rect bounds;  // Around the figure at rest.
  std::vector<Bone> bones;
  std::vector<Attachment> attachments;
  std::vector<Slot> slots;
  std::vector<Animation> animations;
};

using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

}  // namespace dusk
