/*
 * Turns the text of layout attributes into typed values by strict parsing: characters left over
 * after a value are an error. Larger forms are split into words or at separators, and the parts go
 * to simpler parsers as copies of the attribute that hold just that part. Refused values meet in
 * one function that throws with the attribute's name, the text and its place, so a bad word in a
 * list is reported by itself.
 */
#include "bake/layout/Values.h"

#include <charconv>
#include <cmath>
#include <map>

namespace dusk::bake::layout {
namespace {

using Attribute = Element::Attribute;

// Fractions of width and height with y pointing up: tl is the left edge at full height.
const std::map<std::string_view, Vec2> kSides{{"tl", {0, 1}},   {"t", {0.5F, 1}},    {"tr", {1, 1}},
                                              {"l", {0, 0.5F}}, {"c", {0.5F, 0.5F}}, {"r", {1, 0.5F}},
                                              {"bl", {0, 0}},   {"b", {0.5F, 0}},    {"br", {1, 0}}};

const std::map<std::string_view, std::string_view> kPalette{
    {"ink", "#1b1526"},   {"well", "#141a2b"},   {"paper", "#f3ecdc"},  {"muted", "#9fb0cc"},
    {"gold", "#ffd45e"},  {"orange", "#f0821e"}, {"cyan", "#5fe3e0"},   {"red", "#ff7a66"},
    {"green", "#5ecb6b"}, {"blue", "#4aa3ff"},   {"purple", "#b76bff"}, {"white", "#ffffff"},
    {"black", "#000000"}};

// The same attribute with one word of its value, so that errors still name it.
Attribute with(const Attribute& attribute, std::string_view value) {
  return {attribute.name, std::string(value), attribute.where};
}

std::vector<float> parseFloats(const Attribute& attribute) {
  std::vector<float> numbers;
  for (const auto& word : splitWords(attribute.value)) numbers.push_back(parseFloat(with(attribute, word)));
  return numbers;
}

}  // namespace

void rejectValue(const Attribute& attribute, std::string_view wanted) {
  throw SourceError(attribute.where,
                    attribute.name + ": \"" + attribute.value + "\" is not " + std::string(wanted));
}

float parseFloat(const Attribute& attribute) {
  std::string_view text = attribute.value;
  // from_chars takes a minus but no plus, and a length such as "100%+8" passes its offset here
  // with the sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // from_chars also reads "inf" and "nan", which the last test refuses; empty text already fails
  // with an error code.
  if (error != std::errc{} || end != text.end() || !std::isfinite(value)) rejectValue(attribute, "a number");
  return value;
}

int parseWhole(const Attribute& attribute) {
  const std::string_view text = attribute.value;
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // No plus is taken off here, so "+3" is refused, as are "3.5" and values beyond the range of
  // int.
  if (error != std::errc{} || end != text.end()) rejectValue(attribute, "a whole number");
  return value;
}

bool parseFlag(const Attribute& attribute) {
  if (attribute.value == "1" || attribute.value == "true") return true;
  if (attribute.value == "0" || attribute.value == "false") return false;
  rejectValue(attribute, "1 or 0");
}

std::pair<int, int> parseRange(const Attribute& attribute) {
  // The order of the ends is not checked: "5..1" comes back as 5 and 1, which a caller has to
  // expect.
  const auto dots = attribute.value.find("..");
  if (dots == std::string::npos) return {1, parseWhole(attribute)};
  return {parseWhole(with(attribute, attribute.value.substr(0, dots))),
          parseWhole(with(attribute, attribute.value.substr(dots + 2)))};
}

Vec2 parsePair(const Attribute& attribute) {
  const auto numbers = parseFloats(attribute);
  if (numbers.empty() || numbers.size() > 2) rejectValue(attribute, "one or two numbers");
  return {numbers.front(), numbers.back()};
}

Padding parsePadding(const Attribute& attribute) {
  const auto n = parseFloats(attribute);
  if (n.size() == 4) return {n[0], n[1], n[2], n[3]};
  if (n.size() != 1 && n.size() != 2) rejectValue(attribute, "one, two or four numbers");
  // "4 8" becomes 4, 8, 4, 8. With one number, front and back are the same element, so "4" fills
  // all four.
  return {n.front(), n.back(), n.front(), n.back()};
}

// The parts are a unit, a factor and an offset: "100%-32" gives Parent, 1, -32; "screen-40" gives
// Screen, 1, -40; "2*" gives Share, 2, 0; and "120" gives Parent, 0, 120.
Length parseLength(const Attribute& attribute) {
  constexpr std::string_view kScreen = "screen";
  const std::string_view text = attribute.value;
  const auto numberOr = [&](std::string_view digits, float absent) {
    return digits.empty() ? absent : parseFloat(with(attribute, digits));
  };
  if (text == "auto") return {};
  if (text.ends_with('*')) return {Length::Unit::Share, numberOr(text.substr(0, text.size() - 1), 1), 0};
  if (text.starts_with(kScreen)) return {Length::Unit::Screen, 1, numberOr(text.substr(kScreen.size()), 0)};
  if (const auto percent = text.find('%'); percent != std::string_view::npos)
    return {Length::Unit::Parent, parseFloat(with(attribute, text.substr(0, percent))) / 100,
            numberOr(text.substr(percent + 1), 0)};
  return {Length::Unit::Parent, 0, parseFloat(attribute)};
}

std::pair<Length, Length> parseLengths(const Attribute& attribute) {
  const auto words = splitWords(attribute.value);
  if (words.empty() || words.size() > 2) rejectValue(attribute, "one or two lengths");
  return {parseLength(with(attribute, words.front())), parseLength(with(attribute, words.back()))};
}

Vec2 parseSide(const Attribute& attribute) {
  const auto side = kSides.find(attribute.value);
  if (side == kSides.end()) rejectValue(attribute, "one of tl t tr l c r bl b br");
  return side->second;
}

Dock parseDock(const Attribute& attribute) {
  auto words = splitWords(attribute.value);
  Dock dock;
  // The word "screen" may stand anywhere, and erase tells whether it was there. The rest must be a
  // side alone or a side and two numbers: "screen tl 10 20" leaves three words, while "tl 10" is
  // refused.
  dock.toScreen = std::erase(words, "screen") > 0;
  if (words.size() != 1 && words.size() != 3) rejectValue(attribute, "\"[screen] side [x y]\"");
  dock.side = parseSide(with(attribute, words[0]));
  if (words.size() == 3) dock.offset = parsePair(with(attribute, words[1] + " " + words[2]));
  return dock;
}

Color parseLayoutColor(const Attribute& attribute) {
  const auto named = kPalette.find(attribute.value);
  const std::string_view text = named == kPalette.end() ? attribute.value : named->second;
  const bool hasAlpha = text.size() == 9;
  std::uint32_t bits = 0;
  // The length is tested first, so text[0] exists. from_chars stops at the first character that is
  // no hex digit, and a stop before the end is refused.
  if ((text.size() != 7 && !hasAlpha) || text[0] != '#' ||
      std::from_chars(text.begin() + 1, text.end(), bits, 16).ptr != text.end())
    rejectValue(attribute, "#rrggbb, #rrggbbaa or a colour of the palette");
  // Without alpha the colour is opaque: "#ff8000" goes from 0xff8000 to 0xff8000ff, which splits
  // into 255, 128, 0 and 255.
  if (!hasAlpha) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return {byte(24), byte(16), byte(8), byte(0)};
}

std::vector<Track::Key> parseKeys(const Attribute& attribute) {
  std::vector<Track::Key> keys;
  for (const auto& word : splitWords(attribute.value)) {
    const auto split = word.find_first_of(":~");
    if (split == std::string::npos) rejectValue(attribute, "a list of frame:value");
    const int frame = parseWhole(with(attribute, word.substr(0, split)));
    // Frames must rise strictly, so a repeated frame is refused too. "0:1 10~0.5" gives a plain
    // key at frame 0 and an eased one at frame 10.
    if (frame < 0 || (!keys.empty() && frame <= keys.back().frame))
      rejectValue(attribute, "in rising order of frames");
    keys.push_back({frame, parseFloat(with(attribute, word.substr(split + 1))), word[split] == '~'});
  }
  if (keys.empty()) rejectValue(attribute, "a list of frame:value");
  return keys;
}

}  // namespace dusk::bake::layout
