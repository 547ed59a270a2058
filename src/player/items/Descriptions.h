#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "rules/Ids.h"

namespace dusk {
struct Attributes;
struct SkillRow;
struct WeaponValues;
}  // namespace dusk

// What item popups say about an item's attributes and skills.
namespace dusk::DataHelper {

struct Attribute {
  std::string_view name;  // a column of the Property table, "FiringRange" or "FiringRangePer"
  double value = 0;

  // "15", or "15%" for a percentage.
  std::string text() const;
  bool operator==(const Attribute&) const = default;
};

using AttributeList = std::vector<Attribute>;

// The attributes of a stat block or suit step that are not 0, with bullet speed and flight time joined into
// the firing range.
AttributeList listAttributes(const Attributes& row);
// Empty where there is no such row.
AttributeList getEquipOrWeaponPropertyByProIdAndLv(int proId, int level);
// A vehicle's `LivePer` and `HurtPer`, even when 0.
AttributeList getCarrierPropertyByProId(int proId);

constexpr bool ifPropertyPercent(std::string_view name) { return name.ends_with("Per"); }
// A percentage as a fraction; any other value as it is.
double converPercentToNum(const Attribute& attribute);

struct SkillTextPiece {
  std::string str;
  std::optional<Color> color;  // the caller's own when absent

  bool operator==(const SkillTextPiece&) const = default;
};

// The first row of a skill family; null for an unknown one.
const SkillRow* parserSkillInfoBySkillId(int skillId);
// Splits "伤害提高|10%green|" at the bars and turns colour words into colours.
std::vector<SkillTextPiece> parserSkillDesListBySkillInfoDesc(std::string_view description);
// The skill's name, "：" and its description without colours; empty for an unknown skill.
std::string describeSkill(int skillId);

// All that the item popup shows of a weapon that the player does not own, valued for the lead hero.
struct WeaponDetailInfo {
  struct Line {
    Attribute attribute;
    Color color;
  };

  std::string name;
  int level = 0;
  int power = 0;
  int basePower = 0;
  std::vector<Line> attributes;
  std::vector<int> specials;        // `Special` row ids
  std::vector<std::string> skills;  // one text for each
};

// A weapon's final values that are not 0; damage, rate of fire and magazine lead, each in its colour.
std::vector<WeaponDetailInfo::Line> listWeaponValues(const WeaponValues& values);

// Nothing unless the item is a weapon.
std::optional<WeaponDetailInfo> createWeaponHadNoBuyDetailInfo(ItemId item);

}  // namespace dusk::DataHelper
