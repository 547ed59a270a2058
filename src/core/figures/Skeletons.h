#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonNode.h"

// Makes skeletons with 16-bit textures. The dressing of heroes is in ui/figures.
namespace dusk::UiHelperMgr {

SkeletonDataRef createSpineSkeletonData(const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale = 1);
Owned<SkeletonNode> createSpineSkeleton(const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale = 1);
// The same for the two files that share a path: "spine/hero/1/skeleton".
Owned<SkeletonNode> createSpineSkeleton(const std::string& path, float scale = 1);

// A hero's or fashion's figure by its skeleton id. When its files are damaged it is the first lead hero's
// that can be read, so that a player is never left without a figure; other ids give nothing then.
SkeletonDataRef createHeroSkeletonData(int id, float scale);

// Shows `imageFile` in place of an attachment. A file that does not exist is logged and changes nothing.
void ExchangeEquip(SkeletonNode& skeleton, std::string_view attachment, const std::string& imageFile);

// The path, without extension, of a world boss's preview skeleton; the first boss's if it has none.
std::string getWorldBossSmallMonster(int pathId);

}  // namespace dusk::UiHelperMgr
