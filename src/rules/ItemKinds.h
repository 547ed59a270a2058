#pragma once

#include <array>

#include "rules/Ids.h"
#include "rules/tables/Kinds.h"

namespace dusk {

// The `SubType` of equipment, and the slot of a hero that it is worn in.
enum class EQUIP_TYPE {
  EQUIP_SUIT = 0,  // no slot: the suit as a whole
  HELMET = 1,
  UPCLOTH = 2,
  DOWNCLOTH = 3,
  SHOE = 4,
  CLOTH = 5,         // the costume
  PROTECTCLOTH = 6,  // the vehicle
};

// The slots that make up a suit and count towards combat power.
inline constexpr std::array kBodySlots{EQUIP_TYPE::HELMET, EQUIP_TYPE::UPCLOTH, EQUIP_TYPE::DOWNCLOTH,
                                       EQUIP_TYPE::SHOE};

// The `SubType` of a weapon part, and the slot of a weapon that it is fitted to.
enum class COMPONENT_TYPE {
  INVALID = 0,
  BULLET = 1,
  EMITTER = 2,
  BULLET_BOX = 3,
  LOADER = 4,
  STABLER = 5,
  GUNSIGHT = 6,
};

inline constexpr std::array kPartSlots{COMPONENT_TYPE::BULLET,     COMPONENT_TYPE::EMITTER,
                                       COMPONENT_TYPE::BULLET_BOX, COMPONENT_TYPE::LOADER,
                                       COMPONENT_TYPE::STABLER,    COMPONENT_TYPE::GUNSIGHT};

// The `SubType` of a weapon. GUN is the pistol.
enum class GUN_TYPE { RIFLE = 1, SNIPER = 2, SHOTGUN = 3, ROCKET = 4, GUN = 5 };

// `Carrying.Type`.
enum class CARRIER_TYPE { TANK = 1, CHARIOT = 2, FIGHTER = 3 };

// The boxes of the arsenal: low, middle and high.
using BoxGrades = std::array<ItemId, 3>;
inline constexpr BoxGrades kWeaponBoxes{ItemId{9}, ItemId{10}, ItemId{11}};
inline constexpr BoxGrades kEquipBoxes{ItemId{12}, ItemId{13}, ItemId{14}};

constexpr bool isArsenalBox(ItemId id) { return id >= kWeaponBoxes.front() && id <= kEquipBoxes.back(); }

// The features that open with the player's level: the ids of the `Opening` rows.
enum class OPEN_LEVEL_TAG {
  SKILL = 1,
  TITLE = 2,
  PVP = 3,
  ARMY = 4,
  FRIEND = 5,  // the first partner
  TASK = 6,
  PART = 7,
  FORGE = 8,
  QD = 9,  // sign-in
  ARSENAL = 10,
  CARRIER = 11,
  FRIEND2 = 12,  // the second partner
};

}  // namespace dusk
