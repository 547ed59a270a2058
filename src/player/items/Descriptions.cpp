/*
 * Turns table rows and computed weapon values into the texts and coloured lines of item popups.
 * Attributes travel as name and value pairs: listAttributes or listWeaponValues collects them,
 * weaponLines orders and colours them, and Attribute::text formats one when asked. Skill
 * descriptions take their own path, cut at bars into pieces whose colour words become colours.
 * createWeaponHadNoBuyDetailInfo joins both paths and adds the power that the weapon would have
 * with the lead hero's loadout.
 */
#include "player/items/Descriptions.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/global/DebugLog.h"
#include "core/state/Tables.h"
#include "player/DataJsonHelper.h"
#include "player/PlayMgr.h"

namespace dusk::DataHelper {
namespace {

struct NamedColor {
  std::string_view name;
  Color color;
};

constexpr NamedColor COLOR_LIST[] = {{"green", {0, 255, 0}}, {"red", {255, 0, 0}}, {"blue", {0, 0, 255}}};

// The attributes that head a weapon's list, flat or in percent.
constexpr NamedColor kLeadingAttributes[] = {
    {"Hurt", {123, 235, 103}}, {"ShootSpeed", {239, 162, 230}}, {"BulletBox", {250, 160, 123}}};

SkillTextPiece parsePiece(std::string_view text) {
  SkillTextPiece piece{std::string(text)};
  for (const auto& [word, color] : COLOR_LIST) {
    // After an erase the rest of the text has moved up to `at`, so the search resumes there.
    // "10%green" becomes "10%" in green. The last match in COLOR_LIST order sets the colour: a
    // piece with both green and red ends up red, whichever comes first in the text.
    for (std::size_t at = piece.str.find(word); at != std::string::npos; at = piece.str.find(word, at)) {
      piece.str.erase(at, word.size());
      piece.color = color;
    }
  }
  return piece;
}

// Takes the list by value because it erases each leading attribute once its line is made; what
// remains follows in white, in its old order.
std::vector<WeaponDetailInfo::Line> weaponLines(AttributeList attributes) {
  std::vector<WeaponDetailInfo::Line> lines;
  for (const NamedColor& leading : kLeadingAttributes) {
    // The prefix test lets "Hurt" find "HurtPer" as well. Only the first match moves to the front;
    // a second one stays among the white lines.
    const auto found = std::ranges::find_if(
        attributes, [&](const Attribute& a) { return a.name.starts_with(leading.name); });
    if (found == attributes.end()) continue;
    lines.push_back({*found, leading.color});
    // The line above has copied the attribute, which matters because erase invalidates `found`.
    attributes.erase(found);
  }
  for (const Attribute& attribute : attributes) lines.push_back({attribute, kWhite});
  return lines;
}

}  // namespace

// Fourteen digits hide the rounding of products such as 2000 x 0.59.
std::string Attribute::text() const {
  return fmt::format("{:.14g}{}", value, ifPropertyPercent(name) ? "%" : "");
}

AttributeList listAttributes(const Attributes& row) {
  AttributeList list;
  for (const AttributeColumn& column : kAttributeColumns) {
    const std::string_view name = column.name;
    // The prefixes also cover the "Per" columns, so all four parts stay out of the list here and
    // come back as ranges below.
    const bool partOfRange = name.starts_with("BulletSpeed") || name.starts_with("BulletTime");
    if (row.*column.value != 0 && !partOfRange) list.push_back({name, row.*column.value});
  }
  const auto addRange = [&](std::string_view name, double speed, double time) {
    if (speed != 0 || time != 0) list.push_back({name, speed * time});
  };
  // A speed of 2000 and a time of 0.59 give a firing range of 1180.
  addRange("FiringRange", row.BulletSpeed, row.BulletTime);
  addRange("FiringRangePer", row.BulletSpeedPer, row.BulletTimePer);
  return list;
}

AttributeList getEquipOrWeaponPropertyByProIdAndLv(int proId, int level) {
  const PropertyRow* row = DataJsonHelper::getPropertyListByProIdAndLevel(proId, level);
  return row ? listAttributes(*row) : AttributeList{};
}

AttributeList getCarrierPropertyByProId(int proId) {
  const CarryingRow* row = tables().Carrying.find(proId);
  if (row)
    return {{"LivePer", static_cast<double>(row->LivePer)}, {"HurtPer", static_cast<double>(row->HurtPer)}};
  print("can not get propertyInfo by proId {}", proId);
  return {};
}

double converPercentToNum(const Attribute& attribute) {
  return ifPropertyPercent(attribute.name) ? attribute.value / 100 : attribute.value;
}

const SkillRow* parserSkillInfoBySkillId(int skillId) {
  // Rows of one family share a SkillId, so this scans that column instead of looking up a row by
  // its key.
  return tables().Skill.findIf([=](const SkillRow& row) { return row.SkillId == skillId; });
}

std::vector<SkillTextPiece> parserSkillDesListBySkillInfoDesc(std::string_view description) {
  std::vector<SkillTextPiece> pieces;
  // The `<=` keeps a last empty piece: "a|" gives "a" and "", and an empty description gives one
  // empty piece. Without a further bar, find returns npos, which min lowers to the size; `start`
  // then passes the size and the loop ends.
  for (std::size_t start = 0; start <= description.size();) {
    const std::size_t end = std::min(description.find('|', start), description.size());
    pieces.push_back(parsePiece(description.substr(start, end - start)));
    start = end + 1;
  }
  return pieces;
}

std::string describeSkill(int skillId) {
  const SkillRow* skill = parserSkillInfoBySkillId(skillId);
  if (!skill) return "";
  std::string text = skill->Name + "：";
  for (const SkillTextPiece& piece : parserSkillDesListBySkillInfoDesc(skill->Describe)) text += piece.str;
  return text;
}

std::vector<WeaponDetailInfo::Line> listWeaponValues(const WeaponValues& values) {
  // This order is also the order on screen, since weaponLines keeps it for the white lines.
  AttributeList list{{"Hurt", values.hurt},
                     {"ShootSpeed", values.shootSpeed},
                     {"BulletBox", values.bulletBox},
                     {"KreloadTime", values.reloadTime},
                     {"FiringRange", values.firingRange},
                     {"Accuracy", values.accuracy}};
  std::erase_if(list, [](const Attribute& attribute) { return attribute.value == 0; });
  return weaponLines(std::move(list));
}

std::optional<WeaponDetailInfo> createWeaponHadNoBuyDetailInfo(ItemId item) {
  const EquipRow* row = tables().Equip.find(item);
  if (!row || row->Type != GoodsType::WEAPON) return std::nullopt;

  const OwnedGoods weapon = previewGoods(*row);
  const Loadout lead = PlayMgr::getInstance().loadoutOf(kLeadHero);
  // `power` depends on what the lead hero has, while `basePower` comes from the tables and the
  // item alone. The attributes are those of the weapon's property row at its level, not values
  // worked out for the hero.
  WeaponDetailInfo info{
      .name = weapon.Name,
      .level = weapon.Level,
      .power = CalMilPower::calWeaponMilPowerByItemIdAndLevelAndHeroInfo(tables(), lead, weapon).power,
      .basePower = CalMilPower::calWeaponBaseMilPowerByItemId(tables(), item),
      .attributes = weaponLines(getEquipOrWeaponPropertyByProIdAndLv(weapon.ProId, weapon.Level))};
  for (const int special : weapon.specials()) {
    if (special > 0) info.specials.push_back(special);
  }
  for (const int skill : weapon.skills()) {
    if (skill > 0) info.skills.push_back(describeSkill(skill));
  }
  return info;
}

}  // namespace dusk::DataHelper
