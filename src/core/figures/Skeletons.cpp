/*
 * Loads skeleton data and wraps it in nodes, with textures read as RGBA4444. The path, file-pair
 * and hero forms all end in createSpineSkeletonData, which sets the pixel format just for the
 * load. The two functions at the end first check that an image exists, then use it or log a
 * warning.
 */
#include "core/figures/Skeletons.h"

#include <algorithm>
#include <span>

#include "core/figures/SpineConfig.h"
#include "engine/base/ContentPaths.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace dusk::UiHelperMgr {

SkeletonDataRef createSpineSkeletonData(const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale) {
  // A named local, so that the format stays set until the load below has returned.
  const ScopedPixelFormat format(PixelFormat::RGBA4444);
  return SkeletonData::load(skeletonFile, atlasFile, scale);
}

Owned<SkeletonNode> createSpineSkeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale) {
  return make<SkeletonNode>(createSpineSkeletonData(skeletonFile, atlasFile, scale));
}

Owned<SkeletonNode> createSpineSkeleton(const std::string& path, float scale) {
  return createSpineSkeleton(path + ".json", path + ".atlas", scale);
}

SkeletonDataRef createHeroSkeletonData(int id, float scale) {
  constexpr int kLeadHeroes[] = {1, 2, 3};
  constexpr int kFashions[] = {101, 102, 103};
  const auto load = [scale](int skeletonId) -> SkeletonDataRef {
    const auto row = HeroSpineConfig(skeletonId);
    return row ? createSpineSkeletonData(row->path + ".json", row->path + ".atlas", scale) : nullptr;
  };
  // Null here means either that the id has no row or that its load gave nothing.
  if (SkeletonDataRef data = load(id)) return data;
  const auto isAmong = [id](std::span<const int> ids) { return std::ranges::find(ids, id) != ids.end(); };
  // Vehicle 126 ends here with null, while fashion 102 goes on to try heroes 1, 2 and 3.
  if (!isAmong(kLeadHeroes) && !isAmong(kFashions)) return nullptr;
  // The id itself has just failed and is skipped: hero 2 tries 1, then 3.
  for (const int standIn : kLeadHeroes)
    if (SkeletonDataRef data = standIn == id ? nullptr : load(standIn)) return data;
  return nullptr;
}

void ExchangeEquip(SkeletonNode& skeleton, std::string_view attachment, const std::string& imageFile) {
  if (!ContentPaths::getInstance().find(imageFile)) return log::warn("替换装备，找不到图片 {}", imageFile);
  const ScopedPixelFormat format(PixelFormat::RGBA4444);
  skeleton.setAttachmentImage(attachment, imageFile);
}

std::string getWorldBossSmallMonster(int pathId) {
  // The id is written after the digits 10, not added to them: 26 gives small_1026.
  const std::string path = fmt::format("spine/small/small_10{}/skeleton", pathId);
  if (ContentPaths::getInstance().find(path + ".png")) return path;
  log::warn("no preview skeleton at {}", path);
  return "spine/small/small_1025/skeleton";
}

}  // namespace dusk::UiHelperMgr
