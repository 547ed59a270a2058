/*
 * Keeps the variables of a drawing as text and fills them into its formulas, and splits texts into
 * words and numbers. Evaluating a text substitutes the braces first, then treats semicolons as
 * keyframes and blends the two that surround t. Numbers are stored through numberText, so a later
 * formula sees them rounded to three decimals.
 */
#include "bake/art/Scope.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "bake/art/Formula.h"

namespace dusk::bake {
namespace {

// A keyframe taken apart: its numbers, and the texts before, between and after them.
struct Keyframe {
  // Starts with one empty text, so there is one more text than there are values.
  std::vector<std::string> texts{1};
  std::vector<double> values;
};

Keyframe parseKeyframe(std::string_view text) {
  Keyframe key;
  bool inHexColor = false;
  for (const char *at = text.data(), *end = at + text.size(); at < end;) {
    // Digits after # belong to a colour and stay text, as blending them as numbers would garble
    // it.
    inHexColor = *at == '#' || (inHexColor && std::isxdigit(static_cast<unsigned char>(*at)));
    double value = 0;
    // The fixed format leaves an e as text. Words like "inf" and "nan" also parse here, so the
    // finite check below turns them back into text.
    const auto [after, error] = std::from_chars(at, end, value, std::chars_format::fixed);
    if (inHexColor || error != std::errc() || !std::isfinite(value)) {
      // Spaces at the start of a text are dropped, so "5 L10" and "5L10" count as alike.
      if (*at != ' ' || inHexColor || !key.texts.back().empty()) key.texts.back() += *at;
      ++at;
      continue;
    }
    key.values.push_back(value);
    key.texts.emplace_back();
    at = after;
  }
  return key;
}

// Keyframes that differ only in their numbers are blended; otherwise the nearer one holds.
std::string blend(std::string_view from, std::string_view to, double share) {
  const Keyframe a = parseKeyframe(from), b = parseKeyframe(to);
  // Equal texts also mean equally many values, so one index serves both below.
  if (a.texts != b.texts) return std::string(share < 0.5 ? from : to);
  std::string text;
  for (size_t i = 0; i < a.values.size(); ++i) {
    // Puts back the space that parsing dropped; without it "0 5" would come out as "05".
    text += i > 0 && a.texts[i].empty() ? " " : a.texts[i];
    text += numberText(std::lerp(a.values[i], b.values[i], share));
  }
  return text + a.texts.back();
}

// Runs of separators give no empty pieces. The pieces point into the text, which must outlive
// them.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find_first_of(separators, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

void Scope::set(std::string_view name, std::string value) {
  for (auto& variable : m_variables) {
    if (variable.first != name) continue;
    variable.second = std::move(value);
    return;
  }
  m_variables.emplace_back(name, std::move(value));
}

void Scope::set(std::string_view name, double value) { set(name, numberText(value)); }

const std::string* Scope::find(std::string_view name) const {
  for (const auto& variable : m_variables) {
    if (variable.first == name) return &variable.second;
  }
  return nullptr;
}

std::string Scope::substitute(std::string_view text) const {
  std::string result;
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw std::invalid_argument("a { is never closed");
    const std::string_view formula = text.substr(open + 1, close - open - 1);
    // A variable of that exact name comes before any formula. Its text is not searched for braces
    // again.
    const std::string* variable = find(formula);
    result += text.substr(0, open);
    result += variable ? *variable : numberText(calculate(formula, *this));
    text.remove_prefix(close + 1);
  }
  return result += text;
}

std::string Scope::evaluate(std::string_view text) const {
  std::string result = substitute(text);
  if (result.find(';') == result.npos) return result;
  const auto keys = split(result, ";");
  if (keys.size() < 2) return result;
  // With three keys and t at 0.75 the place is 1.5: halfway from the second key to the third.
  const double place = std::clamp(calculate("t", *this), 0.0, 1.0) * static_cast<double>(keys.size() - 1);
  // At t = 1 the place is the last key itself, so the index steps back one and the share becomes
  // 1.
  const size_t index = std::min(static_cast<size_t>(place), keys.size() - 2);
  return blend(keys[index], keys[index + 1], place - static_cast<double>(index));
}

// Adding 0.0 turns -0 into 0, so no "-0" is written.
std::string numberText(double value) { return fmt::format("{}", std::round(value * 1000) / 1000 + 0.0); }

std::vector<std::string> words(std::string_view text) {
  const auto pieces = split(text, " \t\r\n");
  return {pieces.begin(), pieces.end()};
}

// Blank text gives an empty list. The whole word has to be a number, so "12px" throws.
std::vector<double> numbers(std::string_view text) {
  std::vector<double> values;
  for (const auto word : split(text, " \t\r\n")) {
    const char* end = word.data() + word.size();
    const auto [after, error] = std::from_chars(word.data(), end, values.emplace_back());
    if (error != std::errc() || after != end || !std::isfinite(values.back())) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
    }
  }
  return values;
}

}  // namespace dusk::bake
