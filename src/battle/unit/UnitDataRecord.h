#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config/BattleConstants.h"
#include "core/global/Secret.h"
#include "rules/ItemKinds.h"
#include "rules/tables/UnitRows.h"

namespace dusk {

// A skill as a battle holds it: `Skills.push_back({row})`.
struct BattleSkill : SkillRow {
  double time = 0;  // cooldown left, in seconds
};

// One gun that a hero carries.
struct BattleWeaponRecord {
  ItemId item{};  // what it is in the pack; none for a vehicle's guns
  GunType type = GunType::RifleGun;
  int pathId = 0;
  int quality = 0;
  double speed = 0;  // of its bullets, px/s
  double time = 0;   // their life; 0 or less is no limit
  double shootDelay = 0;
  double damage = 0;
  int maxbulletNum = 0;  // the clip
  double reloadTime = 0;
  Secret accuracy;
  bool track = false;         // its bullets home in
  bool penetrative = false;   // they pass through floors
  int bounceTimes = 0;        // off floors
  int hitBounceTimes = 0;     // off units
  int penetrateTimes = 0;     // through units
  double shootTwoChance = 0;  // percent, as is the next
  double twoCritChance = 0;
  std::vector<SkillRow> skills;
};

// The vehicle that a hero wears.
struct CardData {
  std::string name;
  int pathId = 0;  // its class row and its skeleton
  int level = 0;
  int hp = 0;
  double speed = 0;
  double time = 1;  // of a ride
  double cd = 2;    // between rides
  CARRIER_TYPE cType = CARRIER_TYPE::TANK;
  double baseDamage = 0;
  // Damage ranges in hundredths of `baseDamage`: main weapon, second weapon, ram.
  int attackLow1 = 0, attackMax1 = 0;
  int attackLow2 = 0, attackMax2 = 0;
  int attackLow3 = 0, attackMax3 = 0;
  double shootDelay1 = 0;
  double shootDelay2 = 0;
};

struct DropItem {
  dusk::ItemId ItemId{};
  int Num = 1;

  bool operator==(const DropItem&) const = default;
};
using DropList = std::vector<DropItem>;

inline constexpr int kRandomSpawnPoint = -1;

// What a unit is built from: its strength, where its class row gives its shape and behaviour.
struct UnitDataRecord {
  int Id = 0;  // a hero id or a `Monster` row; 0 for a monster that has no row
  int PathId = 0;
  std::string Name;
  Monster_Identity identity = Monster_Identity::Monster;
  Monster_Type Type = Monster_Type::Normal;
  int Lv = 1;
  Secret lvSecret = GameMgr::SecretVal(1);
  int Live = 1000;
  int ReLive = 0;
  int Ammunition = 0;
  double ArmorHead = 0;
  double Speed = 0;
  std::vector<BattleSkill> Skills;    // active, in the order of the HUD's buttons
  std::vector<BattleSkill> BeSkills;  // passive

  // --- Monsters
  double Hurt = 0;
  double Accuracy = 0;
  double ShootSpeed = 0;  // attacks a second
  double BulletSpeed = 0;
  double BulletTime = 0;
  int DropId = 0;
  DropList drop;
  int spawnPoint = kRandomSpawnPoint;

  // --- Heroes
  bool aiModel = false;
  int resId = 0;  // the skeleton
  std::vector<BattleWeaponRecord> takeWeapons;
  std::map<EQUIP_TYPE, int> fashionCloth;  // the picture number of what is worn in each slot
  std::optional<CardData> cardData;
  double GainHurt = 0;  // the title's extra share of damage against monsters
  int TitleId = 0;
};

using BattleHeroRecord = UnitDataRecord;
// A rider and his vehicle share one record, and a bullet keeps its shooter's.
using UnitDataRef = std::shared_ptr<UnitDataRecord>;

}  // namespace dusk
