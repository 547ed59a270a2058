/*
 * Parses a colour text into gradient stops and writes them as one flat SVG colour or as a gradient
 * element. Words that name a shape set the direction; the others add stops, and a palette name is
 * read recursively, so one word can add several. The whole recursion appends to the same list, and
 * each word changes only the stops that it added itself.
 */
#include "bake/art/Paint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "bake/art/Scope.h"

namespace dusk::bake {
namespace {

// Definitions may refer to each other this deep; a circle of names runs into the limit instead of
// exhausting the stack.
constexpr int kMaxDepth = 8;
constexpr const char* kModifiers = "+-/@";
// Shadows lean toward the ink's violet; plain black would muddy them.
constexpr std::array<double, 3> kShade{0x1b, 0x15, 0x26};

}  // namespace

// After this there is at least one stop, which the mean in color() divides by. A text such as
// "down" alone ends in the error.
Paint::Paint(const std::string& text, const Palette& palette) {
  read(text, palette, 0);
  if (m_stops.empty()) throw std::invalid_argument(fmt::format("\"{}\" names no colour", text));
}

void Paint::read(const std::string& text, const Palette& palette, int depth) {
  if (depth > kMaxDepth)
    throw std::invalid_argument(fmt::format("the colour \"{}\" is defined by itself", text));
  for (const std::string& word : words(text)) {
    if (word == "down") {
      // The last shape word read wins, even one inside a palette definition.
      m_shape = Shape::Down;
    } else if (word == "across") {
      m_shape = Shape::Across;
    } else if (word == "slant") {
      m_shape = Shape::Slant;
    } else if (word == "radial") {
      m_shape = Shape::Radial;
    } else {
      readColor(word, palette, depth);
    }
  }
}

// A word is a name or #hex, then perhaps ".N" for one stop of a gradient, then any number of modifiers.
void Paint::readColor(const std::string& word, const Palette& palette, int depth) {
  const size_t first = m_stops.size();
  // "amber.2-20/50" splits into the head "amber.2", the name "amber" and the modifiers "-20" and
  // "/50".
  const std::string head = word.substr(0, word.find_first_of(kModifiers));
  const std::string name = head.substr(0, head.find('.'));
  if (name.starts_with('#')) {
    m_stops.push_back(fromHex(name.substr(1)));
  } else if (const std::string* definition = palette(name)) {
    read(*definition, palette, depth + 1);
  } else {
    throw std::invalid_argument(fmt::format("no colour \"{}\"", name));
  }

  // A definition made only of shape words adds no stop, and clamp needs a range that is not empty.
  if (name != head && m_stops.size() > first) {
    const auto count = static_cast<double>(m_stops.size() - first);
    // The added " 1" makes a bare "amber." mean its first stop. A number past the end picks the
    // last: ".9" of three stops is the third.
    const double pick = std::clamp(numbers(head.substr(name.size() + 1) + " 1").front(), 1.0, count);
    m_stops[first] = m_stops[first + static_cast<size_t>(pick) - 1];
    m_stops.resize(first + 1);
  }
  for (size_t at = head.size(); at < word.size();) {
    const size_t next = std::min(word.find_first_of(kModifiers, at + 1), word.size());
    // The signs split the text, so a percent cannot be negative and the share stays within 0 to 1.
    const auto percent = numbers(word.substr(at + 1, next - at - 1));
    if (percent.empty()) throw std::invalid_argument(fmt::format("a number is missing in \"{}\"", word));
    for (size_t i = first; i < m_stops.size(); ++i)
      m_stops[i].modify(word[at], std::min(percent[0] / 100, 1.0));
    at = next;
  }
}

Paint::Stop Paint::fromHex(const std::string& hex) {
  if ((hex.size() != 3 && hex.size() != 6) || hex.find_first_not_of("0123456789abcdefABCDEF") != hex.npos) {
    throw std::invalid_argument(fmt::format("\"#{}\" is not a colour", hex));
  }
  const size_t digits = hex.size() / 3;
  Stop stop;
  for (size_t i = 0; i < 3; ++i) {
    // A single digit is doubled: f is 15 * 17 = 255, the same as ff.
    stop.rgb[i] = std::stoi(hex.substr(i * digits, digits), nullptr, 16) * (digits == 1 ? 0x11 : 1);
  }
  return stop;
}

// Fading multiplies, so "/50/50" leaves a quarter, while a second "@" replaces the first. "+20"
// takes a channel of 100 to 131.
void Paint::Stop::modify(char sign, double share) {
  if (sign == '/') alpha *= share;
  if (sign == '@') offset = share;
  for (size_t i = 0; i < 3; ++i) {
    if (sign == '+') rgb[i] = std::lerp(rgb[i], 255.0, share);
    if (sign == '-') rgb[i] = std::lerp(rgb[i], kShade[i], share);
  }
}

std::string Paint::Stop::rgbText() const {
  return fmt::format("{},{},{}", std::lround(rgb[0]), std::lround(rgb[1]), std::lround(rgb[2]));
}

std::string Paint::color() const {
  Stop mean{.alpha = 0};
  const auto count = static_cast<double>(m_stops.size());
  for (const Stop& stop : m_stops) {
    for (size_t i = 0; i < 3; ++i) mean.rgb[i] += stop.rgb[i] / count;
    mean.alpha += stop.alpha / count;
  }
  return fmt::format("rgba({},{})", mean.rgbText(), numberText(mean.alpha));
}

std::string Paint::gradientElement(const std::string& id) const {
  std::string stops;
  for (size_t i = 0; i < m_stops.size(); ++i) {
    const Stop& stop = m_stops[i];
    // Three stops fall at 0, 0.5 and 1. This needs two stops or more, so callers ask isFlat()
    // first.
    const double even = static_cast<double>(i) / static_cast<double>(m_stops.size() - 1);
    stops += fmt::format(R"x(<stop offset="{}" stop-color="rgb({})" stop-opacity="{}"/>)x",
                         numberText(stop.offset.value_or(even)), stop.rgbText(), numberText(stop.alpha));
  }
  if (m_shape == Shape::Radial)
    return fmt::format(R"(<radialGradient id="{}">{}</radialGradient>)", id, stops);
  // The flags print as 0 or 1: down ends at (0, 1), across at (1, 0) and slant at (1, 1).
  return fmt::format(R"(<linearGradient id="{}" x2="{:d}" y2="{:d}">{}</linearGradient>)", id,
                     m_shape != Shape::Down, m_shape != Shape::Across, stops);
}

}  // namespace dusk::bake
