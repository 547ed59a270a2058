/*
 * Finds the style that a call refers to and builds the scope to draw it with. The chain of presets
 * is collected first; the scope then takes the inherited variables, the call's arguments and last
 * the defaults. That order matters, because a default is skipped when its name is already bound.
 * Presets only contribute attributes: the body comes from the style at the end of the chain.
 */
#include "bake/art/StyleCall.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

namespace dusk::bake {
namespace {

constexpr std::string_view kPlacement[] = {"at", "rotate", "scale", "skew", "opacity", "clip", "blur"};
// What every style accepts: these describe the picture when the call stands for a whole one.
constexpr std::string_view kPictureAttributes[] = {"size", "slice", "origin", "view", "frames", "cycle"};
constexpr std::string_view kNotParameters[] = {"name", "if", "style", "id", "is"};
constexpr size_t kMaxPresets = 8;

bool isAmong(std::string_view name, std::span<const std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// The style that a call names, then the one that it `is` a preset of, and so on.
std::vector<Element> lineageOf(const ArtLibrary& library, const Element& call, const Scope& caller) {
  std::vector<Element> lineage;
  // A "draw" element can compute the name of its style; any other tag is the name.
  std::string id = call.tag() == "draw" ? call.value("style", caller) : std::string(call.tag());
  do {
    // Whoever names a style is blamed for it, and the search starts from that element's file.
    const Element asker = lineage.empty() ? call : lineage.back();
    const Element* style = library.findStyle(*asker.file, id);
    if (!style) asker.fail(fmt::format("no style \"{}\"", id));
    if (lineage.size() == kMaxPresets) asker.fail("the style is a preset of itself");
    lineage.push_back(*style);
    // A missing attribute reads as empty text, which ends the chain.
    id = style->node.attribute("is").value();
  } while (!id.empty());
  return lineage;
}

void bind(Scope& scope, const Element& from, const char* name, std::string value) {
  if (std::string_view(name) == "size") {
    const auto size = from.blaming([&] { return numbers(value); });
    if (size.empty() || size.size() > 2) from.fail("a size is a width and a height");
    // One number gives w and h the same value.
    scope.set("w", size.front());
    scope.set("h", size.back());
  }
  scope.set(name, std::move(value));
}

// Defaults go in the order of the base style, whose later ones may build on earlier ones.
void bindDefaults(Scope& scope, const std::vector<Element>& lineage) {
  for (auto style = lineage.rbegin(); style != lineage.rend(); ++style) {
    for (const auto parameter : style->node.attributes()) {
      const char* name = parameter.name();
      if (isAmong(name, kNotParameters) || scope.find(name)) continue;
      // The lineage runs from the called preset to the base, so the first match is the most
      // specific. If the base says size 10 and the preset 20, 20 is bound at the base's turn.
      const auto nearest =
          std::ranges::find_if(lineage, [&](const Element& e) { return !!e.node.attribute(name); });
      bind(scope, *nearest, name, nearest->value(name, scope));
    }
  }
}

}  // namespace

bool isPlacement(std::string_view attribute) { return isAmong(attribute, kPlacement); }

StyleCall bindStyle(const ArtLibrary& library, const Element& call, const Scope& caller) {
  const bool isImage = call.tag() == "image";
  const auto lineage = isImage ? std::vector<Element>{} : lineageOf(library, call, caller);
  // A style starts with an empty scope, so the caller's other variables cannot leak into it.
  Scope scope = isImage ? caller : Scope{};
  for (const char* inherited : {"w", "h", "t", "f"}) {
    if (const std::string* value = caller.find(inherited)) scope.set(inherited, *value);
  }
  for (const auto argument : call.node.attributes()) {
    const char* name = argument.name();
    if (isAmong(name, kNotParameters) || isPlacement(name)) continue;
    const bool declared =
        std::ranges::any_of(lineage, [&](const Element& e) { return !!e.node.attribute(name); });
    if (!declared && !isAmong(name, kPictureAttributes) && std::string_view(name) != "t") {
      call.fail(fmt::format("<{}> has no parameter \"{}\"", call.tag(), name));
    }
    // Evaluated in the caller's scope: beside size="10", an argument "{w}" still means the
    // caller's width.
    bind(scope, call, name, call.value(name, caller));
  }
  bindDefaults(scope, lineage);
  return {isImage ? call : lineage.back(), std::move(scope)};
}

}  // namespace dusk::bake
