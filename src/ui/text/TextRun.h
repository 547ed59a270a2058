#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

namespace dusk {

// The colours in which texts mark costs, gains and shortages.
namespace TextColor {
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color yellow{255, 255, 0};

constexpr Color ofCost(bool affordable) { return affordable ? green : red; }
}  // namespace TextColor

// A piece of text. What it leaves open is up to whoever shows it.
struct TextRun {
  std::string str;
  std::optional<Color> color;
  std::optional<float> size;

  bool operator==(const TextRun&) const = default;
};

using Paragraph = std::vector<TextRun>;

std::string joinRuns(const Paragraph& runs);

namespace DataHelper {
// Splits a notice into paragraphs at "</n>", and those into runs at colour tags such as "<red>...</red>".
std::vector<Paragraph> converTabStrToStrArray(std::string_view notice);
}  // namespace DataHelper

}  // namespace dusk
