#pragma once

namespace dusk {

// A kind of goods: the id of an `Equip` row, or one of the currencies below zero. ItemId{} is "none".
enum class ItemId : int {};

// One owned instance of goods in a player's pack. PackId{} is "none".
enum class PackId : int {};

constexpr int raw(ItemId id) { return static_cast<int>(id); }
constexpr int raw(PackId id) { return static_cast<int>(id); }

// Lets fmt print the ids as numbers.
constexpr int format_as(ItemId id) { return raw(id); }
constexpr int format_as(PackId id) { return raw(id); }

// The items that game rules name.
namespace item {
inline constexpr ItemId kSilver{-1};
inline constexpr ItemId kGold{-2};
inline constexpr ItemId kExp{-3};
inline constexpr ItemId kScore{-4};

inline constexpr ItemId kLifePotion{1};
inline constexpr ItemId kAmmoBox{2};
inline constexpr ItemId kBigAmmoBox{3};
inline constexpr ItemId kUpgradeStone{4};
inline constexpr ItemId kSkillStone{5};
inline constexpr ItemId kRebuildStone{6};
inline constexpr ItemId kHeroReviveCard{7};
inline constexpr ItemId kPartnerReviveCard{8};
inline constexpr ItemId kRenameCard{15};
inline constexpr ItemId kBagJade{16};
inline constexpr ItemId kArmyStone{17};  // founds an army in place of the gold
inline constexpr ItemId kVehicleStone{18};
inline constexpr ItemId kIntensifyStone{19};
}  // namespace item

constexpr bool isCurrency(ItemId id) { return id >= item::kScore && id <= item::kSilver; }

}  // namespace dusk
