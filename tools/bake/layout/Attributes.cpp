/*
 * Turns textual attributes into NodeSpec fields by way of one table, whose rows pair a name with
 * the node kinds that accept it and the function that parses and stores it. Most rows use the set
 * template, which joins a member and a parser at compile time; attributes that touch several
 * fields have setters of their own. applyAttribute looks up the row and leaves it to the caller to
 * report an attribute that has none.
 */
#include "bake/layout/Attributes.h"

#include "bake/layout/Values.h"

#include <tuple>

namespace dusk::bake::layout {
namespace {

using enum NodeKind;
using Attribute = Element::Attribute;
using Kinds = unsigned;

// Gives each kind one bit, so a set of kinds is a mask and membership a single AND. The
// enumerators of NodeKind must therefore stay below the number of bits in an unsigned.
template <typename... Kind>
constexpr Kinds of(Kind... kinds) {
  return ((1U << static_cast<unsigned>(kinds)) | ...);
}

constexpr Kinds kAll = ~0U;
// A Group takes only the kAll attributes, which deal with size, place and flow. Moving a row of
// the table between kAll and kReal also changes which groups the compiler turns into panels.
constexpr Kinds kReal = ~of(Group);
constexpr Kinds kScrolling = of(Scroll, List, Pages);
constexpr Kinds kPanels = of(Panel) | kScrolling;
constexpr Kinds kLettered = of(Text, Button, Field);
constexpr Kinds kPictured = kPanels | of(Image, Digits, Button, CheckBox, Slider, Bar);

// Both the field and its parser are template arguments, so each use is a plain function that fits
// the pointer in Rule.
template <auto member, auto parse>
void set(NodeSpec& node, const Attribute& attribute) {
  node.*member = parse(attribute);
}

std::string verbatim(const Attribute& attribute) { return attribute.value; }

// Replaces the two characters backslash and n, as typed in the source, by one newline. The search
// resumes at the replaced spot, so adjacent pairs are all found.
std::string withLineBreaks(const Attribute& attribute) {
  auto text = attribute.value;
  for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
    text.replace(at, 2, "\n");
  return text;
}

// The position of the value among `words`.
int choice(const Attribute& attribute, std::string_view words) {
  // Matching is exact and counts from 0: among "none x y xy", the value "y" gives 2. Callers turn
  // this index into a flag or enumerator, so the order of the words matters.
  int index = 0;
  for (const auto& word : splitWords(words)) {
    if (word == attribute.value) return index;
    ++index;
  }
  rejectValue(attribute, "one of: " + std::string(words));
}

// The node stores visibility, hence the negation.
bool parseHidden(const Attribute& attribute) { return !parseFlag(attribute); }
bool parseFont(const Attribute& attribute) { return choice(attribute, "body heading") == 1; }
bool parseAxis(const Attribute& attribute) { return choice(attribute, "y x") == 1; }
Flow parseFlow(const Attribute& attribute) {
  // The index is cast directly, so the words must stay in the order of Flow's enumerators.
  return static_cast<Flow>(choice(attribute, "none row column grid"));
}

// One digit anywhere marks the value as a pair of numbers; without any it is read as the name of a
// side.
Vec2 parseAnchor(const Attribute& attribute) {
  const bool isNumeric = attribute.value.find_first_of("0123456789") != std::string::npos;
  return isNumeric ? parsePair(attribute) : parseSide(attribute);
}

void setSize(NodeSpec& node, const Attribute& attribute) {
  std::tie(node.width, node.height) = parseLengths(attribute);
}

// A position and a dock exclude each other. Each setter clears what the other stored, so whichever
// attribute comes later wins, even when a style supplied the earlier one.
void setPosition(NodeSpec& node, const Attribute& attribute) {
  std::tie(node.x, node.y) = parseLengths(attribute);
  node.dock.reset();
}

void setDock(NodeSpec& node, const Attribute& attribute) {
  node.dock = parseDock(attribute);
  node.x = node.y = std::nullopt;
}

void setFlip(NodeSpec& node, const Attribute& attribute) {
  // The index doubles as two bits: 1 is x, 2 is y and 3 is both. Reordering the words would break
  // the tests below.
  const int axes = choice(attribute, "none x y xy");
  node.flipX = (axes & 1) != 0;
  node.flipY = (axes & 2) != 0;
}

struct Rule {
  std::string_view name;
  Kinds kinds;
  void (*apply)(NodeSpec&, const Attribute&);
};

// A name appears once, so a kind that needs a different meaning for it cannot simply add a second
// row with an overlapping mask: the first match wins. Several names share a field across kinds, as
// "pressed", "mark" and "bar" all store activeImage.
constexpr Rule kRules[] = {
    {"name", kReal, set<&NodeSpec::name, verbatim>},
    {"tag", kReal, set<&NodeSpec::tag, parseWhole>},
    {"z", kReal, set<&NodeSpec::z, parseWhole>},
    {"size", kAll, setSize},
    {"w", kAll, set<&NodeSpec::width, parseLength>},
    {"h", kAll, set<&NodeSpec::height, parseLength>},
    {"at", kAll, setDock},
    {"pos", kAll, setPosition},
    {"anchor", kAll, set<&NodeSpec::anchor, parseAnchor>},
    {"scale", kReal, set<&NodeSpec::scale, parsePair>},
    {"rotate", kReal, set<&NodeSpec::rotation, parseFloat>},

    {"flow", kAll, set<&NodeSpec::flow, parseFlow>},
    {"gap", kAll, set<&NodeSpec::gap, parsePair>},
    {"pad", kAll, set<&NodeSpec::padding, parsePadding>},
    {"cols", kAll, set<&NodeSpec::columns, parseWhole>},
    {"spread", kAll, set<&NodeSpec::spread, parseFlag>},
    {"align", kAll, set<&NodeSpec::align, parseSide>},

    {"hidden", kReal, set<&NodeSpec::visible, parseHidden>},
    {"enabled", kReal, set<&NodeSpec::enabled, parseFlag>},
    {"touch", kReal, set<&NodeSpec::touch, parseFlag>},
    {"opacity", kReal, set<&NodeSpec::opacity, parseWhole>},
    {"tint", kReal, set<&NodeSpec::color, parseLayoutColor>},
    {"fill", kPanels, set<&NodeSpec::fill, parseLayoutColor>},
    {"clip", of(Panel), set<&NodeSpec::clip, parseFlag>},

    {"image", kPictured, set<&NodeSpec::image, verbatim>},
    {"pressed", of(Button), set<&NodeSpec::activeImage, verbatim>},
    {"dim", of(Button), set<&NodeSpec::dimImage, verbatim>},
    {"mark", of(CheckBox), set<&NodeSpec::activeImage, verbatim>},
    {"bar", of(Slider), set<&NodeSpec::activeImage, verbatim>},
    {"thumb", of(Slider), set<&NodeSpec::thumbImage, verbatim>},
    {"fit", of(Image), set<&NodeSpec::fit, parseFlag>},
    {"flip", of(Image, Button), setFlip},
    {"additive", of(Image), set<&NodeSpec::additive, parseFlag>},

    {"text", kLettered | of(Digits), set<&NodeSpec::text, withLineBreaks>},
    {"font", kLettered, set<&NodeSpec::headingFont, parseFont>},
    {"pt", kLettered, set<&NodeSpec::fontSize, parseFloat>},
    {"color", kLettered, set<&NodeSpec::textColor, parseLayoutColor>},
    {"outline", kLettered, set<&NodeSpec::outline, parseFloat>},
    {"outline-color", kLettered, set<&NodeSpec::outlineColor, parseLayoutColor>},
    {"hint", of(Field), set<&NodeSpec::hint, verbatim>},
    {"max", of(Field), set<&NodeSpec::maxLength, parseWhole>},
    {"glyph", of(Digits), set<&NodeSpec::glyph, parsePair>},
    {"first", of(Digits), set<&NodeSpec::firstGlyph, verbatim>},

    {"zoom", of(Button), set<&NodeSpec::zoom, parseFloat>},
    {"checked", of(CheckBox), set<&NodeSpec::checked, parseFlag>},
    {"percent", of(Slider, Bar), set<&NodeSpec::percent, parseFloat>},
    {"reversed", of(Bar), set<&NodeSpec::reversed, parseFlag>},
    {"axis", of(Scroll, List), set<&NodeSpec::horizontal, parseAxis>},
    {"scrollbar", of(Scroll, List), set<&NodeSpec::scrollBar, parseFlag>},
    {"file", of(Include, Particles), set<&NodeSpec::file, verbatim>},
};

}  // namespace

bool applyAttribute(NodeSpec& node, const Attribute& attribute) {
  for (const auto& rule : kRules) {
    // A known name on the wrong kind counts as absent, just like an unknown one. A bad value on a
    // matching row is left to the parser to report.
    if (rule.name != attribute.name || (rule.kinds & of(node.kind)) == 0) continue;
    rule.apply(node, attribute);
    return true;
  }
  return false;
}

}  // namespace dusk::bake::layout
