#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "rules/formulas/Experience.h"
#include "rules/protocol/HeroRow.h"
#include "rules/protocol/PackRow.h"
#include "rules/protocol/Progress.h"
#include "rules/protocol/UserRecord.h"

namespace dusk::server {

// One owned instance of goods, or a stack of props or parts.
struct Goods {
  PackId Id{};
  dusk::ItemId ItemId{};
  int Level = 1;
  int StartLevel = 1;
  int IntensifyLv = 0;
  int Num = 1;
  int HeroId = 0;  // the wearer; 0 in the bag
  int Position = 0;
  std::optional<std::int64_t> ExpiresAt;
  int Skill1 = 0, Skill2 = 0, Skill3 = 0;
  int Special1 = 0, Special2 = 0, Special3 = 0;
  FittedParts Parts;
  WIRE_FIELDS(Id, ItemId, Level, StartLevel, IntensifyLv, Num, HeroId, Position, ExpiresAt, Skill1, Skill2,
              Skill3, Special1, Special2, Special3, Parts)

  bool isWorn() const { return HeroId != 0; }
};

struct StoredHero : Experience {
  int HeroId = 0;
  HeroState State = HeroState::Fighting;
  std::vector<LearnedSkill> SkillList;
  std::vector<int> Skills{0, 0, 0, 0};  // the four skill slots
  std::vector<int> WeaponSlots{1};      // the open ones
  WIRE_FIELDS(HeroId, Level, Exp, LastExp, State, SkillList, Skills, WeaponSlots)
};

// What every feature shares of a player. What only one feature needs goes in a record of its own.
struct Character {
  static constexpr const char* kRecord = "character";

  UserRecord User;
  std::map<int, StoredHero> Heroes;
  std::map<PackId, Goods> Pack;
  int LastPackId = 0;
  std::vector<int> GuideIds;             // the finished guide kinds
  std::vector<TaskProgress> Tasks;       // the running tasks
  std::map<GUN_TYPE, int> GunsObtained;  // ever, by whatever means
  WIRE_FIELDS(User, Heroes, Pack, LastPackId, GunsObtained, GuideIds, Tasks)
};

}  // namespace dusk::server
