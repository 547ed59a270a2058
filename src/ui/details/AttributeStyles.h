#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "player/items/Vocabulary.h"

// How every item panel names attributes, styles its section titles and marks comparisons.
namespace dusk::BackpageHelper {

enum class COMPARE_TAG { EQUAL = 0, LOWER = 1, HIGHER = 2 };

// The arrows of `a` and of `b`.
std::pair<COMPARE_TAG, COMPARE_TAG> compareWithTwoNum(double a, double b);

// The text of an attribute, flat or in percent, or of the sections "attr", "skill" and "special_attr". Any
// other key is its own text.
std::string_view ATTR_NAME(std::string_view key);

struct TitleStyle {
  std::string_view background;
  Color color;
};

namespace ATTR_COLOR {
inline constexpr TitleStyle attr_cDefault{"Pic_defaultBg_backpackLayer.png", {0, 255, 255}};
inline constexpr TitleStyle attr_cWhite{"Pic_whiteBg_backpackLayer.png", {255, 255, 255}};
inline constexpr TitleStyle attr_cRed{"Pic_redBg_backpackLayer.png", {255, 0, 0}};
inline constexpr TitleStyle attr_cBlue{"Pic_blueBg_backpackLayer.png", {72, 221, 233}};
inline constexpr TitleStyle attr_cYellow{"Pic_orangeBg_backpackLayer.png", {255, 255, 0}};
inline constexpr TitleStyle attr_cGreen{"Pic_greenBg_backpackLayer.png", {0, 255, 0}};
inline constexpr TitleStyle attr_cPurple{"Pic_purpleBg_packbackLayer.png", {255, 0, 255}};
}  // namespace ATTR_COLOR

inline constexpr DataHelper::Graded<TitleStyle, DataHelper::kQualityCount> QUALITY_TO_ATTR_COLOR{
    {ATTR_COLOR::attr_cWhite, ATTR_COLOR::attr_cGreen, ATTR_COLOR::attr_cBlue, ATTR_COLOR::attr_cPurple,
     ATTR_COLOR::attr_cYellow, ATTR_COLOR::attr_cRed}};

// A weapon's special attribute: "瞬间连发  20%概率". Empty for an unknown one.
std::string createSpecailPropertyStrByType(int specialId);

}  // namespace dusk::BackpageHelper
