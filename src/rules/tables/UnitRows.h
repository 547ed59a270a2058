#pragma once

#include <string>
#include <vector>

#include "rules/Ids.h"
#include "rules/tables/Attributes.h"
#include "rules/tables/Kinds.h"

namespace dusk {

// What one of the three heroes starts from. `Id` is the row's position.
struct HeroBaseRow : FlatAttributes {
  static constexpr const char* kTable = "Hero";
  int Id = 0;
  std::string Name;
  int OpenLevel = 0;  // player level at which the hero joins
  double HurtScale = 1;
  double LiveScale = 1;
  ItemId Gun{};
  ItemId PacKGun{};
  int Skill1 = 0;
  int Skill2 = 0;
  int Skill3 = 0;
  int Skill4 = 0;
};

// One kind of monster at one level.
struct MonsterRow {
  static constexpr const char* kTable = "Monster";
  int Id = 0;
  std::string Name;
  int PathId = 0;  // the kind: selects unit class and skeleton
  int Type = 1;    // rank: 1 normal, 2 elite, 3 boss
  int Lv = 0;
  int Live = 1000;
  int ReLive = 0;
  int Exp = 1;
  int DropId = 0;
  int Ammunition = 0;
  int BulletBox = 0;
  int Hatred = 0;
  int WuType = 0;
  double Hurt = 0;
  double Accuracy = 0;
  double ArmorHead = 0;
  double BulletSpeed = 0;
  double BulletTime = 0;
  double KreloadTime = 0;
  double ShootSpeed = 0;
  double Speed = 0;
  std::vector<int> Skill;  // `Skill` row ids
};

// One level of a skill. `Id` is the row's position.
struct SkillRow {
  static constexpr const char* kTable = "Skill";
  int Id = 0;
  int SkillId = 0;  // the family
  int SkillLv = 0;
  SkillType Type = SkillType::PASSIVITY_SKILL;
  std::string Name;
  std::string Describe;  // coloured runs stand between bars: "|10%green|"
  double CdTime = -1;    // -1: no cooldown
  int Buff1 = -1;        // -1: none
  int Buff2 = -1;
  int Lv = 0;  // hero level needed
  dusk::ItemId ItemId{};
  int Num = 0;
  int Silver = 0;
};

// An effect that a skill applies. `Id` is the row's position.
struct BuffRow {
  static constexpr const char* kTable = "Buff";
  int Id = 0;
  int Type = 0;     // kind, 1 to 27
  int Effect = -1;  // -1: the kind takes no value
  int Time = 0;     // seconds; 0 acts once, -1 never ends
};

// The experience needed to leave a level; -1 at the last. `Id` is the level and the row's position.
struct ExpRow {
  static constexpr const char* kTable = "Exp";
  int Id = 0;
  int Exp = 0;
};

}  // namespace dusk
