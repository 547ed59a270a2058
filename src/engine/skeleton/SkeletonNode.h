#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackMixer.h"

namespace dusk {

// An animated figure with its feet at the node's origin, facing right; mirror it with an x scale of -1.
// A step only advances clocks: the pose is worked out when it is drawn or a bone is asked for.
// An unknown animation, bone, skin or attachment is reported as a missing asset and changes nothing.
class SkeletonNode : public Node {
 public:
  // Without data the node shows nothing and ignores every request.
  explicit SkeletonNode(SkeletonDataRef data);

  const SkeletonData& data() const { return *m_data; }

  // Tracks are 0 to 3. An animation that does not loop keeps its last pose on track 0; on the others it
  // lets go when it ends. An empty name plays nothing.
  void setAnimation(int track, std::string_view name, bool loop);
  // Plays after what the track already has; a looping animation gives way at the end of its round.
  void addAnimation(int track, std::string_view name, bool loop);
  void clearTrack(int track);
  void clearTracks();
  // A pair that this skeleton lacks is ignored, so one list can serve a whole class of figures.
  void setMix(std::string_view from, std::string_view to, float seconds);
  // Empty once the track's animation has ended.
  std::string_view currentAnimation(int track) const;

  void setSkin(std::string_view name);
  // Shows an image file in place of an attachment, in this node only, stretched to the attachment's box.
  void setAttachmentImage(std::string_view attachment, const std::string& imageFile);
  // The file given to setAttachmentImage, or empty.
  std::string_view attachmentImage(std::string_view attachment) const;

  // In the skeleton's own frame: the node's position, scale and mirroring play no part.
  Vec2 bonePosition(std::string_view bone) const;
  // Turns a bone counter-clockwise (times its `turn`) on top of its animation until it is set again; 0 puts
  // it back.
  void setBoneRotation(std::string_view bone, float degrees = 0);
  // The box around the figure at rest, in the skeleton's own frame. It does not follow the animation.
  Rect localBounds() const override { return m_data->bounds; }

  // Raised during a step, with track and name, for each animation that finished, was replaced or cleared.
  Signal<int, const std::string&> animationEnded;

 protected:
  void onFrame(Seconds elapsed) override;
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Replacement {
    std::string file;
    std::shared_ptr<const SpriteFrame> frame;
  };

  const SkeletonData::Animation* requireAnimation(std::string_view name) const;
  std::optional<int> requireBone(std::string_view name) const;
  void reportMissing(std::string_view kind, std::string_view name) const;
  void refreshPose() const;

  SkeletonDataRef m_data;
  TrackMixer m_tracks;
  std::string m_skin;
  std::vector<Replacement> m_replacements;
  std::vector<float> m_extraRotations;
  mutable Pose m_pose;
  mutable std::vector<Transform> m_placed;
  mutable bool m_poseStale = true;
};

}  // namespace dusk
