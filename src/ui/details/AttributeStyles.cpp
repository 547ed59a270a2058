/*
 * Supplies the wording and arrow directions that item panels share. The text tables are fixed at
 * compile time, and lookups fall back to the key itself or to an empty string instead of failing,
 * so callers need no check of their own.
 */
#include "ui/details/AttributeStyles.h"

#include <fmt/core.h>

#include "core/state/Tables.h"

namespace dusk::BackpageHelper {
namespace {

using Words = std::pair<std::string_view, std::string_view>;

constexpr Words kNames[] = {
    {"Accuracy", "精准度"},
    {"Ammunition", "携弹量"},
    {"ArmorHead", "头部防御"},
    {"BulletBox", "弹夹容量"},
    {"BulletSpeed", "子弹飞行速度"},
    {"BulletTime", "子弹飞行时间"},
    {"FiringRange", "射程"},
    {"Hurt", "伤害值"},
    {"KreloadTime", "装弹时间"},
    {"Live", "生命值"},
    {"ReLive", "生命回复"},
    {"ShootSpeed", "射击速度"},
    {"Speed", "移动速度"},
    {"attr", "属性"},
    {"skill", "技能"},
    {"special_attr", "特殊属性"},
};

// The words before and after the effect, by `Special.Type` from 1.
constexpr Words kSpecials[] = {{"瞬间连发", "%概率"},
                               {"地面反弹", "次数"},
                               {"击中反弹", "次数"},
                               {"穿人个数", "个数"},
                               {"2倍暴击", "%概率"}};

constexpr std::string_view kPercent = "Per";

}  // namespace

std::pair<COMPARE_TAG, COMPARE_TAG> compareWithTwoNum(double a, double b) {
  using enum COMPARE_TAG;
  if (a == b) return {EQUAL, EQUAL};
  return a > b ? std::pair(HIGHER, LOWER) : std::pair(LOWER, HIGHER);
}

std::string_view ATTR_NAME(std::string_view key) {
  // Cuts the percent suffix so that both forms share one entry: "HurtPer" is looked up as "Hurt".
  // An unmatched key comes back whole, suffix included, as a view into the caller's own text,
  // which must outlive the result.
  const std::string_view flat = key.ends_with(kPercent) ? key.substr(0, key.size() - kPercent.size()) : key;
  for (const auto& [name, text] : kNames) {
    if (name == flat) return text;
  }
  return key;
}

std::string createSpecailPropertyStrByType(int specialId) {
  const SpecialRow* special = tables().Special.find(specialId);
  // Type counts from 1 and the array from 0, hence the bounds. Type 2 with Effect 3 reads "地面反弹
  // 3次数".
  if (!special || special->Type < 1 || special->Type > std::ssize(kSpecials)) return "";
  const auto& [before, after] = kSpecials[special->Type - 1];
  return fmt::format("{}  {}{}", before, special->Effect, after);
}

}  // namespace dusk::BackpageHelper
