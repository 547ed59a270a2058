#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>

#include <fmt/core.h>

#include "engine/base/AssetError.h"
#include "engine/base/ContentPaths.h"
#include "engine/base/Context.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"

namespace dusk {
namespace {

struct LoadedSkeletons {
  std::map<std::tuple<std::string, std::string, float>, std::weak_ptr<const SkeletonData>> byFilesAndScale;
};

template <class T>
std::optional<int> indexOf(const std::vector<T>& list, std::string_view name) {
  const auto found = std::ranges::find(list, name, &T::name);
  return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

bool isFrameOf(const Texture& texture, const Rect& rect) {
  const Rect picture{0, 0, texture.width(), texture.height()};
  return rect.width > 0 && rect.height > 0 && picture.contains(rect.origin()) &&
         picture.contains({rect.right(), rect.top()});
}

// An atlas names a picture, which lies beside it, and then has "attachment x y width height" on each line; a
// line with the name of another picture begins the entries that lie on that one. An atlas that cannot be read
// to its end, or whose picture is unusable, is damaged: the figure is given up, so that its user can stand in
// another. A well-made atlas that lacks an attachment only leaves that one out.
bool attachFrames(SkeletonData& data, const std::string& atlasFile, const std::string& atlas) {
  std::istringstream lines(atlas);
  TextureRef texture;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name)) continue;
    if (words >> std::ws; words.eof()) {
      texture = TextureCache::getInstance().load(
          std::filesystem::path(atlasFile).replace_filename(name).generic_string());
      if (!texture) {
        reportDamagedAsset(AssetError(atlasFile, "its picture cannot be used"));
        return false;
      }
      texture->setFigureImage(true);
      continue;
    }
    Rect rect;
    if (!(words >> rect.x >> rect.y >> rect.width >> rect.height) || !texture || !isFrameOf(*texture, rect)) {
      reportDamagedAsset(
          AssetError(atlasFile, fmt::format("the entry of {} is not a frame of its picture", name)));
      return false;
    }
    if (const auto index = data.findAttachment(name))
      data.attachments[*index].frame =
          std::make_shared<SpriteFrame>(SpriteFrame{name, texture, rect, rect.size(), {0, 0}, {}});
  }
  if (!texture) {
    reportDamagedAsset(AssetError(atlasFile, "its picture cannot be used"));
    return false;
  }
  for (const auto& attachment : data.attachments)
    if (!attachment.frame) reportMissingAsset(atlasFile + ": " + attachment.name);
  return true;
}

}  // namespace

float SkeletonData::Timeline::valueAt(float time) const {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end() || channel == Channel::Attachment) return last.value;
  return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

SkeletonDataRef SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile,
                                   float scale) {
  auto& shared = processContext().get<LoadedSkeletons>().byFilesAndScale[{skeletonFile, atlasFile, scale}];
  if (SkeletonDataRef data = shared.lock()) return data;

  const auto json = ContentPaths::getInstance().read(skeletonFile);
  const auto atlas = ContentPaths::getInstance().read(atlasFile);
  if (!json || !atlas) return nullptr;

  auto data = std::make_shared<SkeletonData>();
  try {
    *data = parse(*json, scale);
  } catch (const std::exception& error) {
    reportDamagedAsset(AssetError(skeletonFile, error.what()));
    return nullptr;
  }
  data->file = skeletonFile;
  if (!attachFrames(*data, atlasFile, *atlas)) return nullptr;
  shared = data;
  return data;
}

std::optional<int> SkeletonData::findBone(std::string_view name) const { return indexOf(bones, name); }

std::optional<int> SkeletonData::findAttachment(std::string_view name) const {
  return indexOf(attachments, name);
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
  const auto index = indexOf(animations, name);
  return index ? &animations[*index] : nullptr;
}

}  // namespace dusk
