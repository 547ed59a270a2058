#pragma once

#include <string>

#include "rules/Ids.h"
#include "rules/tables/Attributes.h"
#include "rules/tables/Kinds.h"

namespace dusk {

// A kind of goods: a prop, a piece of equipment, a weapon, a weapon part or a vehicle.
struct EquipRow {
  static constexpr const char* kTable = "Equip";
  ItemId Id{};
  std::string Name;
  std::string Des;
  GoodsType Type = GoodsType::INVALID;
  int SubType = 0;  // equipment slot, gun kind or part slot
  int Quality = 1;
  int Lv = 0;
  int LimitLv = 0;  // levels that it can gain above its starting level
  int PathId = 0;   // picture number
  int ProId = -1;   // its `Property` set, or a vehicle's `Carrying` row
  int SuitId = -1;
  int Effect = 0;  // of a battle pick-up
  int SellSilver = 0;
  int Time = -1;  // lifetime in seconds; -1 never expires
  int Skill1 = 0;
  int Skill2 = 0;
  int Skill3 = 0;
  int Special1 = 0;
  int Special2 = 0;
  int Special3 = 0;
};

// The attributes of a property set at one item level.
struct PropertyRow : Attributes {
  static constexpr const char* kTable = "Property";
  int Id = 0;
  int Lv = 0;
};

// One bonus step of a suit: step `Order` needs `Order` + 1 worn pieces.
struct SuitIdRow : Attributes {
  static constexpr const char* kTable = "SuitId";
  int Id = 0;
  int Order = 0;
  std::string Name;
};

// Factors of a gun kind on the eight weapon attributes. `Type` is the kind and the row's position.
struct WeaponCoeRow : FlatAttributes {
  static constexpr const char* kTable = "WeaponCoe";
  int Type = 0;
};

// A special attribute of a weapon. `Id` is the row's position.
struct SpecialRow {
  static constexpr const char* kTable = "Special";
  int Id = 0;
  int Type = 0;
  double Effect = 0;
};

// A vehicle. `Id` is the row's position and the `ProId` of its item.
struct CarryingRow {
  static constexpr const char* kTable = "Carrying";
  int Id = 0;
  std::string Name;
  int Type = 0;  // 1 tank, 2 chariot, 3 fighter
  int Lv = 0;
  int Open = 0;
  dusk::ItemId ItemId{};  // the material that it is compounded from
  int ItemNum = 0;
  int CdTime = 0;
  int LastTime = 0;
  int Speed = 0;
  int HurtPer = 0;
  int LivePer = 0;
  double Live = 0;
  int MainAngle = 0;
  double MainMinAttack = 0;
  double MainMaxAttack = 0;
  double MainSpeed = 0;
  int SecondlyAngle = 0;
  double SecondlyMinAttack = 0;
  double SecondlyMaxAttack = 0;
  double SecondlySpeed = 0;
  double RMinAttack = 0;
  double RMaxAttack = 0;
};

}  // namespace dusk
