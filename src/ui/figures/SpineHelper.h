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

// Shows interface/equip/<folder>/<part>.png as the attachment of that part.
void exchangePart(SkeletonNode& skeleton, std::string_view part, std::string_view folder);
void exchangePartByTypeAndPathId(SkeletonNode& skeleton, Constant::EquipType type, int pathId);
// A fashion that is a skeleton of its own swaps nothing.
void exchangeFashionByPathId(SkeletonNode& skeleton, int fashionPathId);

}  // namespace dusk::SpineHelper
