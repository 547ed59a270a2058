#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/figures/Skeletons.h"
#include "rules/Ids.h"
#include "rules/ItemKinds.h"
#include "ui/figures/SpineHelper.h"

namespace dusk {
struct EquipRow;
struct HeroRecord;
}  // namespace dusk

// Dresses the hero figures that the hub and the screens show. They animate on kFigureTrack.
namespace dusk::UiHelperMgr {

inline constexpr int kFigureTrack = 1;
// The fashion path id of a hero in ordinary clothes.
inline constexpr int kNoFashion = 1;

// The weapon somewhere among the first five, and the others the clothing slots 1 to 4, ItemId{} where empty.
using GoodsList = std::vector<ItemId>;

struct HeldGun {
  GUN_TYPE type = GUN_TYPE::RIFLE;
  const EquipRow* weapon = nullptr;
};

struct HeroFigure {
  Owned<SkeletonNode> skeleton;  // Null if the fashion has no skeleton.
  HeldGun gun;
};

// Puts what someone wears, in any order, into the order of a GoodsList: the first weapon, the clothes of
// slots 1 to 4 and the fashion. Items of no such kind are left out.
GoodsList goodsListOf(std::span<const ItemId> worn);

std::string_view GUN_SKIN_NAME(GUN_TYPE gun);
std::string IDLE_ANIMATION_NAME(GUN_TYPE gun);
// None for the fashion's and the vehicle's slot.
std::span<const std::string_view> PART_SKIN_NAME(EQUIP_TYPE slot);

// Shows a piece of clothing, or without one the slot's default, as the hero of that skeleton wears it.
void wearClothing(SkeletonNode& skeleton, EQUIP_TYPE slot, std::optional<int> pathId,
                  int skeletonId = SpineHelper::kLeadSkeleton);
// Shows a weapon and loops its idle animation; without one, the skeleton's own rifle.
HeldGun holdWeapon(SkeletonNode& skeleton, const EquipRow* weapon);

// Without a list, these two dress the figure as the player's lead hero is dressed.
HeldGun changeEquip(SkeletonNode& skeleton, std::optional<GoodsList> goodsList, int fashionPathId);
HeroFigure createHeroSpine(const std::optional<GoodsList>& goodsList = {}, float scale = 0.85f);
// A partner on its own skeleton, whatever it wears, without clothes and with its first gun. Without a gun it
// plays nothing.
Owned<SkeletonNode> createPartnerSpine(const HeroRecord& partner, float scale);

}  // namespace dusk::UiHelperMgr
