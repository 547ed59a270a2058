/*
 * Bakes a figure's animations into timelines of thinned keys. compileMotion() first adds the bones
 * as drawn, then has Poser work out whole poses: the drawn bones, the stance, the animation's
 * layers, and last the limbs. compile() samples such poses over the duration and reads each target
 * channel out of them. Position and rotation keys are relative to the rest pose, which is written
 * into the bones only at the end, because Poser reads the same data and would otherwise count the
 * stance twice.
 */
#include "bake/rig/Motion.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/Pose.h"

namespace dusk::bake {
namespace {

using Channel = SkeletonData::Channel;
using Key = SkeletonData::Key;
using enum SkeletonData::Channel;

constexpr float kSamplesPerSecond = 60;

bool isFactor(Channel channel) { return channel == ScaleX || channel == ScaleY || channel == Alpha; }
float toleranceOf(Channel channel) { return isFactor(channel) ? 0.01f : channel == Rotation ? 0.6f : 0.25f; }

template <class PoseType>
auto& fieldOf(PoseType& pose, Channel channel, int target) {
  // The channel's number is the index, so the table must keep the order of the enum. Attachment
  // has no entry; valueOf() deals with it before coming here.
  constexpr std::array kFields{&Pose::Bone::x, &Pose::Bone::y, &Pose::Bone::rotation, &Pose::Bone::scaleX,
                               &Pose::Bone::scaleY};
  return channel == Alpha ? pose.slots[target].alpha : pose.bones[target].*kFields[static_cast<int>(channel)];
}

float valueOf(const Pose& pose, Channel channel, int target) {
  return channel == Attachment ? pose.slots[target].attachment : fieldOf(pose, channel, target);
}

float angleOf(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }

// Leaves out the samples that the game's interpolation comes close enough to.
std::vector<Key> thinned(const std::vector<Key>& samples, Channel channel) {
  std::vector<Key> keys{samples.front()};
  if (channel == Attachment) {
    for (const Key& sample : samples)
      if (sample.value != keys.back().value) keys.push_back(sample);
    return keys;
  }
  // Stretches one line as far as it will go: when a sample strays, the one before `to` becomes a
  // key and the next start. Evenly spaced positions 0, 1, 2, 1, 0 leave the keys 0, 2, 0.
  for (size_t from = 0, to = 2; to < samples.size(); ++to) {
    const Key &a = samples[from], &b = samples[to];
    const bool strays = std::any_of(&a + 1, &b, [&](const Key& key) {
      const float onLine = std::lerp(a.value, b.value, (key.time - a.time) / (b.time - a.time));
      return std::abs(onLine - key.value) > toleranceOf(channel);
    });
    if (strays) keys.push_back(samples[from = to - 1]);
  }
  if (samples.back().value != keys.back().value) keys.push_back(samples.back());
  return keys;
}

// Poses a figure, starting from its bones as they are drawn.
class Poser {
 public:
  Poser(const Figure& figure, const SkeletonData& drawn) : m_figure(figure), m_drawn(drawn) {}

  Pose poseAt(const Figure::Channels& channels, float time) const {
    Pose pose;
    pose.reset(m_drawn);
    add(m_figure.stance, 0, pose);
    add(channels, time, pose);
    // Limbs come last, as they need the keyed offsets and the anchor's place. They go by rising
    // tip index, so a limb anchored on another sees it bent only if that one has the lower tip.
    for (const auto& [tip, limb] : m_figure.limbs) bend(tip, limb, pose);
    return pose;
  }

  int targetOf(const std::string& name, Channel channel) const {
    // Counts on Alpha and Attachment coming after the bones' channels in the enum.
    return channel >= Alpha ? m_figure.findSlot(name) : m_figure.findBone(name);
  }

 private:
  void add(const Figure::Channels& channels, float time, Pose& pose) const {
    for (const auto& [key, layers] : channels) {
      const Channel channel = key.second;
      const int target = targetOf(key.first, channel);
      if (target < 0) continue;  // A slot that the figure has dropped.
      for (const Figure::Layer& layer : layers) {
        if (channel == Attachment) {
          pose.slots[target].attachment = attachmentFor(target, layer.curve.pictureAt(time), layer.where);
        } else if (isFactor(channel)) {
          // Gain fades a factor towards 1, not 0: a scale of 0.5 at gain 0.5 gives 0.75.
          fieldOf(pose, channel, target) *= std::lerp(1.f, layer.curve.valueAt(time), layer.gain);
        } else {
          // Sources have y down and turn clockwise.
          fieldOf(pose, channel, target) += layer.curve.valueAt(time) * layer.gain * (channel == X ? 1 : -1);
        }
      }
    }
  }

  int attachmentFor(int slot, const std::string& picture, const Where& where) const {
    if (picture == "-") return -1;
    if (std::ranges::count(m_figure.slots[slot].pictures, picture) == 0)
      throw SourceError(where, "slot '" + m_figure.slots[slot].name + "' has no picture '" + picture + "'");
    // A picture that the slot lists but that has no attachment falls back to the one the slot was
    // drawn with.
    return m_drawn.findAttachment(attachmentName(m_figure, picture)).value_or(m_drawn.slots[slot].attachment);
  }

  // Turns the tip's offset from its anchor into rotations of the limb's three bones.
  void bend(int tip, const Figure::Limb& limb, Pose& pose) const {
    const int lower = m_drawn.bones[tip].parent, upper = m_drawn.bones[lower].parent;
    Pose::Bone& end = pose.bones[tip];
    const Vec2 drawnOffset = m_figure.bones[tip].position - m_figure.bones[limb.anchor].position;
    // Where the tip should be, in the anchor's frame: its drawn offset, turned to y up, plus the
    // keyed one, which add() has already turned.
    const Vec2 wanted = Vec2{drawnOffset.x, -drawnOffset.y} + Vec2{end.x, end.y};

    std::vector<Transform> placed;
    pose.place(m_drawn, placed);
    const Transform anchor = placed[m_drawn.bones[upper].parent].inverse() * placed[limb.anchor];
    const Vec2 joint = m_drawn.bones[upper].position + Vec2{pose.bones[upper].x, pose.bones[upper].y};
    const Vec2 reach = anchor.apply(wanted) - joint;

    const Vec2 first = m_drawn.bones[lower].position, second = m_drawn.bones[tip].position;
    const float a = glm::length(first), b = glm::length(second), c = glm::length(reach);
    // The law of cosines gives the angle between the sides x and y. For a goal too far away the
    // cosine is clamped to 1, so both corners are 0 and the limb stretches straight towards it.
    const auto corner = [](float x, float y, float opposite) {
      const float cosine = (x * x + y * y - opposite * opposite) / std::max(2 * x * y, 1e-3f);
      return glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
    };
    // With both bones 10 long and drawn along x, a reach of 10 along x and a bend of 1 give turns
    // of 60 and -60 degrees, so the lower bone turns by -120 against the upper. Subtracting the
    // drawn angles allows for bones that are not drawn along x.
    const float upperTurn = angleOf(reach) + limb.bend * corner(a, c, b) - angleOf(first);
    const float lowerTurn = angleOf(reach) - limb.bend * corner(b, c, a) - angleOf(second);
    pose.bones[upper].rotation = upperTurn;
    pose.bones[lower].rotation = lowerTurn - upperTurn;
    // The two rotations now carry the offset, so it is cleared. Taking off `lowerTurn` keeps the
    // tip's angle to the anchor however the limb bends.
    end = {0, 0, angleOf(anchor.xAxis) + end.rotation - lowerTurn, end.scaleX, end.scaleY};
  }

  const Figure& m_figure;
  const SkeletonData& m_drawn;
};

using Targets = std::set<std::pair<int, Channel>>;

// The channels that the baked animation sets: those keyed, and whole limbs where one is moved.
Targets targetsOf(const Figure& figure, const Figure::Animation& animation, const Poser& poser,
                  const std::vector<Pose>& poses, const Pose& rest) {
  Targets targets;
  for (const auto& [key, layers] : animation.channels)
    if (const int target = poser.targetOf(key.first, key.second); target >= 0)
      targets.emplace(target, key.second);

  for (const auto& [tip, limb] : figure.limbs) {
    const int lower = figure.bones[tip].parent, upper = figure.bones[lower].parent;
    // Added rather than joined by ||, so that both erasures happen: bend() has cleared the tip's
    // offset, and no timeline should carry it.
    bool moved = targets.erase({tip, X}) + targets.erase({tip, Y}) + targets.count({tip, Rotation}) > 0;
    // A limb can also move without a key on its tip, as when the bone it hangs on moves.
    for (const Pose& pose : poses)
      moved |= std::abs(pose.bones[upper].rotation - rest.bones[upper].rotation) > toleranceOf(Rotation);
    if (moved) targets.insert({{upper, Rotation}, {lower, Rotation}, {tip, Rotation}});
  }
  return targets;
}

SkeletonData::Animation compile(const Figure& figure, const Figure::Animation& source, const Poser& poser,
                                const Pose& rest) {
  // Both ends are sampled: 0.5 seconds give 30 steps and 31 poses. The duration must be above 0,
  // as the steps are divided by.
  const int steps = std::ceil(source.duration * kSamplesPerSecond);
  std::vector<Pose> poses;
  for (int step = 0; step <= steps; ++step)
    poses.push_back(poser.poseAt(source.channels, float(step) / steps));

  SkeletonData::Animation animation{source.name, source.duration, source.additive, source.holds, {}};
  for (const auto& [target, channel] : targetsOf(figure, source, poser, poses, rest)) {
    const float base = channel <= Rotation ? valueOf(rest, channel, target) : 0;
    std::vector<Key> samples;
    for (const Pose& pose : poses) {
      float value = valueOf(pose, channel, target) - base;
      const float before = samples.empty() ? 0 : samples.back().value;
      // Keeps a turn going the short way: after 170, a value of -170 becomes 190 instead of
      // swinging back through 0.
      if (channel == Rotation) value = before + std::remainder(value - before, 360.f);
      samples.push_back({source.duration * samples.size() / steps, value});
    }
    animation.timelines.push_back({channel, target, thinned(samples, channel)});
  }
  return animation;
}

}  // namespace

std::string attachmentName(const Figure& figure, const std::string& picture) {
  return "images/" + figure.bakedName(picture);
}

void compileMotion(const Figure& figure, SkeletonData& data) {
  for (const Figure::Bone& bone : figure.bones) {
    // Bones are added in the figure's order, since bend() uses one index for both lists.
    const Vec2 offset = bone.position - figure.bones[std::max(bone.parent, 0)].position;
    data.bones.push_back({bone.bakedName, bone.parent, {offset.x, -offset.y}, 0, bone.turn});
  }
  // The rest pose reaches the bones as position and rotation only, so a scale or alpha in it would
  // be lost.
  for (const auto& [key, layers] : figure.stance)
    if (isFactor(key.second)) throw SourceError(layers[0].where, "a stance cannot scale or fade");

  const Poser poser(figure, data);
  const Pose rest = poser.poseAt({}, 0);
  for (const Figure::Animation& animation : figure.animations)
    if (animation.baked) data.animations.push_back(compile(figure, animation, poser, rest));

  for (size_t i = 0; i < data.bones.size(); ++i) {
    data.bones[i].position += Vec2{rest.bones[i].x, rest.bones[i].y};
    data.bones[i].rotation = rest.bones[i].rotation;
  }
  for (size_t i = 0; i < data.slots.size(); ++i) data.slots[i].attachment = rest.slots[i].attachment;
}

}  // namespace dusk::bake
