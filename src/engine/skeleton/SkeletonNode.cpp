/*
 * Turns requests by name into indices of the shared skeleton data, lets a TrackMixer keep the
 * animations' time and draws the resulting pose. Changes to tracks and bone rotations only mark
 * the pose stale. Drawing and asking for a bone's position both go through refreshPose, which
 * rebuilds the pose and the bone transforms together, so several changes in one frame cost one
 * rebuild.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>

#include "engine/base/ContentPaths.h"
#include "engine/render/FrameCache.h"
#include "engine/render/Renderer.h"

namespace dusk {

// Missing data becomes an empty skeleton, so m_data is never null. It must stay declared before
// the two lists, whose sizes are taken from it.
SkeletonNode::SkeletonNode(SkeletonDataRef data)
    : m_data(data ? std::move(data) : std::make_shared<SkeletonData>()),
      m_replacements(m_data->attachments.size()),
      m_extraRotations(m_data->bones.size()) {
  enableFrameUpdates();
}

void SkeletonNode::setAnimation(int track, std::string_view name, bool loop) {
  // With an unknown or empty name the track carries on with what it was playing.
  if (const auto* animation = requireAnimation(name)) m_tracks.set(track, *animation, loop);
  m_poseStale = true;
}

void SkeletonNode::addAnimation(int track, std::string_view name, bool loop) {
  if (const auto* animation = requireAnimation(name)) m_tracks.queue(track, *animation, loop);
  m_poseStale = true;
}

void SkeletonNode::clearTrack(int track) {
  m_tracks.clear(track);
  m_poseStale = true;
}

void SkeletonNode::clearTracks() {
  for (int track = 0; track < TrackMixer::kTrackCount; ++track) clearTrack(track);
}

void SkeletonNode::setMix(std::string_view from, std::string_view to, float seconds) {
  // Searches directly, because requireAnimation would report a name that this skeleton lacks.
  const auto *first = m_data->findAnimation(from), *second = m_data->findAnimation(to);
  if (first && second) m_tracks.setMix(*first, *second, seconds);
}

std::string_view SkeletonNode::currentAnimation(int track) const {
  const auto* animation = m_tracks.playing(track);
  return animation ? animation->name : std::string_view();
}

void SkeletonNode::setSkin(std::string_view name) {
  // A skin exists only as a name on attachments. The pose need not go stale, since draw compares
  // the skin itself.
  if (std::ranges::count(m_data->attachments, name, &SkeletonData::Attachment::skin) == 0)
    return reportMissing("skin", name);
  m_skin = name;
}

void SkeletonNode::setAttachmentImage(std::string_view attachment, const std::string& imageFile) {
  const auto index = m_data->findAttachment(attachment);
  if (!index) return reportMissing("attachment", attachment);
  // If the image cannot be loaded, an earlier replacement stays.
  if (FrameRef frame = loadImage(imageFile)) m_replacements[*index] = {imageFile, std::move(frame)};
}

std::string_view SkeletonNode::attachmentImage(std::string_view attachment) const {
  const auto index = m_data->findAttachment(attachment);
  return index ? m_replacements[*index].file : std::string_view();
}

Vec2 SkeletonNode::bonePosition(std::string_view bone) const {
  const auto index = requireBone(bone);
  if (!index) return {0, 0};
  // Brings in steps and rotations since the last draw, which would otherwise be missed.
  refreshPose();
  return m_placed[*index].origin;
}

void SkeletonNode::setBoneRotation(std::string_view bone, float degrees) {
  // With a turn of 0.5, a request for 30 degrees stores 15.
  if (const auto index = requireBone(bone)) m_extraRotations[*index] = degrees * m_data->bones[*index].turn;
  m_poseStale = true;
}

void SkeletonNode::onFrame(Seconds elapsed) {
  m_tracks.advance(static_cast<float>(elapsed));
  m_poseStale = true;
  // The list is taken out of the mixer before the first signal, so a handler may start or clear
  // animations; the endings this causes are raised at the next step.
  for (const auto& [track, animation] : m_tracks.takeEndings()) animationEnded.emit(track, animation->name);
}

void SkeletonNode::draw(Renderer& renderer, const DrawState& state) {
  // Limbs and weapons swing well outside the box at rest.
  const float reach = 2 * std::max(m_data->bounds.width, m_data->bounds.height);
  // A figure of 100 by 200 at rest is tested with a box from -400 to 400 both ways. Out of view,
  // the pose stays stale and is not worked out.
  if (!state.transform.apply(Rect{-reach, -reach, 2 * reach, 2 * reach}).intersects(renderer.visibleRect()))
    return;

  refreshPose();
  for (size_t i = 0; i < m_pose.slots.size(); ++i) {
    const auto [index, alpha] = m_pose.slots[i];
    if (index < 0 || alpha <= 0) continue;
    const SkeletonData::Attachment& attachment = m_data->attachments[index];
    // A replacement changes only the picture; the box and the skin rule remain the attachment's.
    const FrameRef& frame = m_replacements[index].frame ? m_replacements[index].frame : attachment.frame;
    if (!frame || (!attachment.skin.empty() && attachment.skin != m_skin)) continue;

    const SkeletonData::Slot& slot = m_data->slots[i];
    // Alpha is capped at 1, or the product could exceed 255 and wrap in the cast.
    const Color color =
        state.color.withAlpha(static_cast<std::uint8_t>(state.color.a * std::min(alpha, 1.f)));
    renderer.drawQuad({frame->texture.get(), shader().get(), slot.additive ? Blend::Additive : Blend::Normal},
                      {state.transform * m_placed[slot.bone], color}, attachment.box, frame->rect);
  }
}

const SkeletonData::Animation* SkeletonNode::requireAnimation(std::string_view name) const {
  const auto* animation = m_data->findAnimation(name);
  if (!animation && !name.empty()) reportMissing("animation", name);
  return animation;
}

std::optional<int> SkeletonNode::requireBone(std::string_view name) const {
  const auto index = m_data->findBone(name);
  if (!index) reportMissing("bone", name);
  return index;
}

void SkeletonNode::reportMissing(std::string_view kind, std::string_view name) const {
  // Without bones it is the file that is missing, and that has been reported.
  if (!m_data->bones.empty()) reportMissingAsset(fmt::format("{}: {} {}", m_data->file, kind, name));
}

void SkeletonNode::refreshPose() const {
  if (!m_poseStale) return;
  m_pose.reset(*m_data);
  m_tracks.apply(m_pose);
  // Must follow the tracks, as an animation that is not additive overwrites the rotation, and
  // precede place, so that child bones turn along.
  for (size_t i = 0; i < m_extraRotations.size(); ++i) m_pose.bones[i].rotation += m_extraRotations[i];
  m_pose.place(*m_data, m_placed);
  m_poseStale = false;
}

}  // namespace dusk
