/*
 * Dresses hero skeletons from lists of goods, which hold the weapon if there is one, then the
 * clothing in the order of kBodySlots, then the fashion. For the lead hero the fashion picks the
 * skeleton; the weapon is then taken out of the list, and what is left is worn piece by piece
 * unless a fashion replaces it. A partner's skeleton is picked by the hero's id and only gets a
 * gun.
 */
#include "ui/figures/HeroFigure.h"

#include <algorithm>

#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"
#include "ui/figures/SpineHelper.h"

namespace dusk::UiHelperMgr {
namespace {

using DataJsonHelper::getGoodsInfoByItemId;

// A weapon's own place and those of the clothing, which makes 5 entries for the four pieces.
constexpr size_t kWeaponSearchLength = 1 + kBodySlots.size();

// Relies on the order of GUN_TYPE: the guns are the values from RIFLE to GUN.
bool isGun(const EquipRow* row) {
  return row && row->Type == GoodsType::WEAPON && row->SubType >= static_cast<int>(GUN_TYPE::RIFLE) &&
         row->SubType <= static_cast<int>(GUN_TYPE::GUN);
}

// A slot without goods gives an empty id. wornGoods() keeps it as a placeholder, so the pieces
// behind it stay at the index of their slot.
ItemId itemIn(PackId slotContent) {
  const GoodsRecord* goods = PlayMgr::getInstance().getEquipIdData(slotContent);
  return goods ? goods->ItemId : ItemId{};
}

// In slot order.
const GoodsRecord* firstWeapon(const HeroRecord& hero) {
  for (const PackId weapon : hero.useWeaponInfo)
    if (const GoodsRecord* gun = PlayMgr::getInstance().getEquipIdData(weapon)) return gun;
  return nullptr;
}

// The lead hero's first weapon, if it has one, its four pieces of clothing and its fashion.
GoodsList wornGoods() {
  GoodsList list;
  const HeroRecord* hero = PlayMgr::getInstance().getHeroIdData(kLeadHero);
  if (!hero) return list;
  if (const GoodsRecord* weapon = firstWeapon(*hero)) list.push_back(weapon->ItemId);
  for (const EQUIP_TYPE slot : kBodySlots) list.push_back(itemIn(hero->fashionCloth[slot]));
  list.push_back(itemIn(hero->fashionCloth[EQUIP_TYPE::CLOTH]));
  return list;
}

const EquipRow* takeWeapon(GoodsList& list) {
  for (size_t i = 0; i < std::min(list.size(), kWeaponSearchLength); ++i) {
    if (const EquipRow* row = getGoodsInfoByItemId(list[i]); row && row->Type == GoodsType::WEAPON) {
      // The removal moves the clothing to the front, where wearClothes() expects index 0 to be the
      // first body slot.
      list.erase(list.begin() + i);
      return row;
    }
  }
  return nullptr;
}

void wearClothes(SkeletonNode& skeleton, GoodsList list) {
  // Cuts off the fashion at the end, and fills a short list with empty ids so that each missing
  // piece gets its default look.
  list.resize(kBodySlots.size());
  // Defaults first: a piece goes to its own slot wherever it stands, and must not be covered again.
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] == ItemId{}) wearClothing(skeleton, kBodySlots[i], std::nullopt);
  for (const ItemId item : list)
    if (const EquipRow* row = getGoodsInfoByItemId(item); row && row->Type == GoodsType::EQUIP)
      wearClothing(skeleton, static_cast<EQUIP_TYPE>(row->SubType), row->PathId);
}

// Without a piece for the CLOTH slot the result is kNoFashion, which makes changeEquip() put on
// the single pieces.
int fashionIn(const GoodsList& list) {
  for (const ItemId item : list) {
    const EquipRow* row = getGoodsInfoByItemId(item);
    if (row && row->Type == GoodsType::EQUIP && row->SubType == static_cast<int>(EQUIP_TYPE::CLOTH))
      return row->PathId;
  }
  return kNoFashion;
}

}  // namespace

GoodsList goodsListOf(std::span<const ItemId> worn) {
  // Starts with an empty id in each place and files the items by type, so their order hardly
  // matters: of several weapons the first stays, of several pieces for one slot the last.
  GoodsList list(1 + kBodySlots.size() + 1);
  for (const ItemId item : worn) {
    const EquipRow* row = getGoodsInfoByItemId(item);
    if (!row) continue;
    if (row->Type == GoodsType::WEAPON) {
      if (list.front() == ItemId{}) list.front() = item;
      continue;
    }
    if (row->Type != GoodsType::EQUIP) continue;
    const auto slot = static_cast<EQUIP_TYPE>(row->SubType);
    if (slot == EQUIP_TYPE::CLOTH) list.back() = item;
    // The first place is the weapon's, so the third body slot goes to index 1 + 2 = 3.
    if (const auto body = std::ranges::find(kBodySlots, slot); body != kBodySlots.end())
      list[1 + (body - kBodySlots.begin())] = item;
  }
  // Without a weapon its place is dropped, which leaves the clothing at the front, just as
  // takeWeapon() does.
  if (list.front() == ItemId{}) list.erase(list.begin());
  return list;
}

std::string_view GUN_SKIN_NAME(GUN_TYPE gun) { return gunSkinCode(static_cast<GunType>(gun)); }

std::string IDLE_ANIMATION_NAME(GUN_TYPE gun) { return fmt::format("generalidle_{}", GUN_SKIN_NAME(gun)); }

std::span<const std::string_view> PART_SKIN_NAME(EQUIP_TYPE slot) {
  // Slots outside kBodySlots, such as one for the fashion, have no parts, so wearClothing()
  // exchanges nothing for them.
  if (std::ranges::count(kBodySlots, slot) == 0) return {};
  const auto parts = Constant::EquipSlotParts(static_cast<Constant::EquipType>(slot));
  // A helmet's other pictures are the faces of battle.
  return slot == EQUIP_TYPE::HELMET ? parts.first(1) : parts;
}

void wearClothing(SkeletonNode& skeleton, EQUIP_TYPE slot, std::optional<int> pathId, int skeletonId) {
  const std::string folder =
      pathId ? SpineHelper::folderOf(static_cast<Constant::EquipType>(slot), *pathId, skeletonId) : "default";
  for (const std::string_view part : PART_SKIN_NAME(slot)) SpineHelper::exchangePart(skeleton, part, folder);
}

HeldGun holdWeapon(SkeletonNode& skeleton, const EquipRow* weapon) {
  // Null or a weapon that is not a gun leaves the default value, whose type still names the idle
  // animation, so the skeleton is set to idle either way.
  HeldGun gun;
  if (isGun(weapon)) {
    gun = {static_cast<GUN_TYPE>(weapon->SubType), weapon};
    SpineHelper::exchangePart(skeleton, GUN_SKIN_NAME(gun.type), std::to_string(weapon->PathId));
  }
  skeleton.setAnimation(kFigureTrack, IDLE_ANIMATION_NAME(gun.type), true);
  return gun;
}

HeldGun changeEquip(SkeletonNode& skeleton, std::optional<GoodsList> goodsList, int fashionPathId) {
  // No list means what the lead hero is wearing. An empty list is different: it gives no weapon
  // and the default look in each body slot.
  GoodsList list = goodsList ? std::move(*goodsList) : wornGoods();
  const HeldGun gun = holdWeapon(skeleton, takeWeapon(list));
  if (fashionPathId == kNoFashion) {
    wearClothes(skeleton, std::move(list));
  } else {
    // The fashion is put on instead of the clothing, so the pieces in the list have no effect
    // here.
    SpineHelper::exchangeFashionByPathId(skeleton, fashionPathId);
  }
  return gun;
}

HeroFigure createHeroSpine(const std::optional<GoodsList>& goodsList, float scale) {
  const GoodsList list = goodsList ? *goodsList : wornGoods();
  const int fashion = fashionIn(list);
  HeroFigure figure{SpineHelper::getHeroSpineByFashionId(fashion, scale), {}};
  // The list is passed on as it was resolved above, so skeleton and clothing follow the same
  // goods. If no skeleton could be made, the figure is returned without one and its gun stays at
  // the default.
  if (figure.skeleton) figure.gun = changeEquip(*figure.skeleton, list, fashion);
  return figure;
}

Owned<SkeletonNode> createPartnerSpine(const HeroRecord& partner, float scale) {
  // The hero's id serves as the fashion id here, so the skeleton brings the partner's look with it
  // and no clothing is exchanged.
  Owned<SkeletonNode> skeleton = SpineHelper::getHeroSpineByFashionId(partner.Id, scale);
  if (!skeleton) return skeleton;
  if (const GoodsRecord* gun = firstWeapon(partner)) holdWeapon(*skeleton, gun);
  return skeleton;
}

}  // namespace dusk::UiHelperMgr
