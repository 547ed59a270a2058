#pragma once

#include "bake/layout/Element.h"
#include "engine/layout/LayoutSpec.h"

#include <utility>

// The grammar of attribute values in layout sources. Each throws a SourceError saying what it wants.
namespace dusk::bake::layout {

[[noreturn]] void rejectValue(const Element::Attribute& attribute, std::string_view wanted);

float parseFloat(const Element::Attribute& attribute);
int parseWhole(const Element::Attribute& attribute);
bool parseFlag(const Element::Attribute& attribute);

// "6" is 1 to 6; "0..5" is what it says.
std::pair<int, int> parseRange(const Element::Attribute& attribute);

// "x y", or one number for both.
Vec2 parsePair(const Element::Attribute& attribute);

// "all", "vertical horizontal" or "top right bottom left".
Padding parsePadding(const Element::Attribute& attribute);

// "120", "50%", "100%-32", "screen", "screen-40", "*", "2*" or "auto".
Length parseLength(const Element::Attribute& attribute);
std::pair<Length, Length> parseLengths(const Element::Attribute& attribute);

// One of tl t tr l c r bl b br.
Vec2 parseSide(const Element::Attribute& attribute);

// "[screen] side [x y]".
Dock parseDock(const Element::Attribute& attribute);

// "#rrggbb", "#rrggbbaa" or a name of the palette.
Color parseLayoutColor(const Element::Attribute& attribute);

// "frame:value ..."; a "~" in place of the colon eases into that key.
std::vector<Track::Key> parseKeys(const Element::Attribute& attribute);

}  // namespace dusk::bake::layout
