// The skeleton file: JSON in which each bone, attachment, slot and timeline is a list of its fields.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonData.h"

namespace dusk {
namespace {

using Json = nlohmann::json;
using Channel = SkeletonData::Channel;

// Indices are checked here once, so that posing and drawing need not.
int readIndex(double value, int lowest, size_t count) {
  // The range is checked before the cast, while the value is still a double, so a huge number is
  // refused and not converted. The upper end is exclusive: with a lowest of -1 and a count of 3,
  // -1 to 2 pass.
  if (value < lowest || value >= static_cast<double>(count))
    throw std::runtime_error("an index is out of range");
  return static_cast<int>(value);
}

Rect readRect(const Json& list, float scale) {
  const auto at = [&](int i) { return list.at(i).get<float>() * scale; };
  return {at(0), at(1), at(2), at(3)};
}

// The list holds the channel, the target and then time and value in turn: [2, 0, 0, 0, 0.5, 90]
// turns bone 0 from 0 to 90 degrees in half a second.
SkeletonData::Timeline readTimeline(const Json& list, const SkeletonData& data, float scale) {
  SkeletonData::Timeline timeline;
  timeline.channel = Channel(readIndex(list.at(0), 0, static_cast<size_t>(Channel::Attachment) + 1));
  // Relies on the order of Channel: those before Alpha move a bone, the rest belong to a slot.
  timeline.target =
      readIndex(list.at(1), 0, timeline.channel < Channel::Alpha ? data.bones.size() : data.slots.size());
  // Only the x and y offsets are lengths. Degrees, factors, alphas and attachment indices must
  // keep their values.
  if (timeline.channel != Channel::X && timeline.channel != Channel::Y) scale = 1;
  size_t i = 2;
  // Runs at least once, so a list without keys throws in at(). valueAt needs that first key, since
  // it reads it for any earlier time.
  do {
    timeline.keys.push_back({list.at(i), list.at(i + 1).get<float>() * scale});
    // Called only for its check; -1 is allowed and shows nothing.
    if (timeline.channel == Channel::Attachment) readIndex(list.at(i + 1), -1, data.attachments.size());
  } while ((i += 2) < list.size());
  return timeline;
}

double rounded(float value) { return std::round(value * 1000.0) / 1000; }

Json writeRect(const Rect& rect) {
  return {rounded(rect.x), rounded(rect.y), rounded(rect.width), rounded(rect.height)};
}

Json writeTimeline(const SkeletonData::Timeline& timeline) {
  Json list{static_cast<int>(timeline.channel), timeline.target};
  // Inserts two separate elements per key, not a nested pair, as readTimeline steps through the
  // list by twos.
  for (const auto& key : timeline.keys) list.insert(list.end(), {rounded(key.time), rounded(key.value)});
  return list;
}

}  // namespace

// The sections are read in this order because each checks its indices against the lists already
// filled. A missing field or a wrong type throws, which load reports as a damaged asset.
SkeletonData SkeletonData::parse(std::string_view text, float scale) {
  const Json json = Json::parse(text);
  // With a unit of 0.5 and a load scale of 3, a length of 10 in the file becomes 15.
  scale *= json.at("unit").get<float>();
  SkeletonData data;
  data.bounds = readRect(json.at("bounds"), scale);
  for (const Json& bone : json.at("bones")) {
    // The count does not yet include this bone, so a parent must come before its child and the
    // first bone can only have -1. Pose::place depends on this.
    data.bones.push_back({bone.at(0), readIndex(bone.at(1), -1, data.bones.size()),
                          Vec2{bone.at(2).get<float>(), bone.at(3).get<float>()} * scale, bone.at(4),
                          bone.at(5)});
  }
  for (const Json& attachment : json.at("attachments"))
    data.attachments.push_back({attachment.at(0), attachment.at(1), readRect(attachment.at(2), scale), {}});
  for (const Json& slot : json.at("slots")) {
    data.slots.push_back({readIndex(slot.at(0), 0, data.bones.size()),
                          readIndex(slot.at(1), -1, data.attachments.size()), slot.at(2), slot.at(3)});
  }
  for (const Json& entry : json.at("animations")) {
    Animation animation{entry.at("name"), entry.at("duration"), entry.at("additive"), entry.at("holds"), {}};
    for (const Json& timeline : entry.at("timelines"))
      animation.timelines.push_back(readTimeline(timeline, data, scale));
    data.animations.push_back(std::move(animation));
  }
  return data;
}

std::string SkeletonData::serialize(float unit) const {
  Json json{{"unit", unit}, {"bounds", writeRect(bounds)}};
  // Creates the lists up front, so that an empty one is still written; parse throws when one is
  // absent.
  for (const char* list : {"bones", "attachments", "slots", "animations"}) json[list] = Json::array();
  for (const Bone& bone : bones) {
    json["bones"].push_back({bone.name, bone.parent, rounded(bone.position.x), rounded(bone.position.y),
                             rounded(bone.rotation), rounded(bone.turn)});
  }
  for (const Attachment& attachment : attachments)
    json["attachments"].push_back({attachment.name, attachment.skin, writeRect(attachment.box)});
  for (const Slot& slot : slots)
    json["slots"].push_back({slot.bone, slot.attachment, rounded(slot.alpha), slot.additive});
  for (const Animation& animation : animations) {
    Json timelines = Json::array();
    for (const Timeline& timeline : animation.timelines) timelines.push_back(writeTimeline(timeline));
    json["animations"].push_back({{"name", animation.name},
                                  {"duration", rounded(animation.duration)},
                                  {"additive", animation.additive},
                                  {"holds", animation.holds},
                                  {"timelines", std::move(timelines)}});
  }
  return json.dump();
}

}  // namespace dusk
