#pragma once

#include <optional>
#include <string_view>

#include "core/config/BattleConstants.h"
#include "core/figures/Skeletons.h"
#include "core/figures/SpineConfig.h"

// Knows which hero skeleton a fashion needs, and which attachments a fashion or a piece of equipment
// replaces.
namespace dusk::SpineHelper {

// The skin that shows a hero's guns.
inline constexpr std::string_view kHeroSkin = "jgq";

// Path ids 1 to 3 are the heroes' own looks. An id that is neither that nor a fashion gives nothing, or null.
std::optional<int> getHeroSpineIdByFashionId(int fashionPathId);
// With kHeroSkin set, but not yet dressed.
Owned<SkeletonNode> getHeroSpineByFashionId(int fashionPathId, float scale = kDefaultSpineScale);

// The skeleton of the lead hero's own look, on which every garment is drawn as its path id's folder has it.
inline constexpr int kLeadSkeleton = 1;

// The folder under interface/equip of a piece's pictures as the hero of `skeletonId` wears it. Heroes 2 and 3
// have their own cut of every garment, with their own face under a helmet, in a folder of theirs inside the
// piece's; guns, fashions and the defaults are the same for all.
std::string folderOf(Constant::EquipType type, int pathId, int skeletonId = kLeadSkeleton);

// Shows interface/equip/<folder>/<part>.png as the attachment of that part.
void exchangePart(SkeletonNode& skeleton, std::string_view part, std::string_view folder);
void exchangePartByTypeAndPathId(SkeletonNode& skeleton, Constant::EquipType type, int pathId,
                                 int skeletonId = kLeadSkeleton);
// A fashion that is a skeleton of its own swaps nothing.
void exchangeFashionByPathId(SkeletonNode& skeleton, int fashionPathId);

}  // namespace dusk::SpineHelper
