/*
 * Copies a parsed XML tree into Elements that own their strings and carry their source position.
 * The lookup and splitting helpers serve the code that interprets those elements.
 */
#include "bake/layout/Element.h"

#include <ranges>

namespace dusk::bake::layout {
namespace {

Element convert(pugi::xml_node node, const XmlSource& source) {
  Element element{node.name(), {}, {}, source.where(node)};
  // Attributes get the position of their element, and keep it if they are later copied elsewhere.
  for (const auto attribute : node.attributes())
    element.attributes.push_back({attribute.name(), attribute.value(), element.where});
  for (const auto child : node.children()) {
    if (child.type() == pugi::node_element)
      element.children.push_back(convert(child, source));
    else
      throw SourceError(element.where, "stray text in <" + element.tag + ">; use text=\"...\"");
  }
  return element;
}

}  // namespace

const Element::Attribute* Element::find(std::string_view name) const {
  // The last duplicate is returned, which agrees with attributes being applied in order.
  const Attribute* last = nullptr;
  for (const auto& attribute : attributes)
    if (attribute.name == name) last = &attribute;
  return last;
}

const std::string& Element::require(std::string_view name) const {
  if (const auto* attribute = find(name)) return attribute->value;
  throw SourceError(where, "<" + tag + "> needs " + std::string(name) + "=\"...\"");
}

Element rootOf(const XmlSource& source) { return convert(source.root(), source); }

// Empty pieces are kept, so "1,,2" gives three; an empty text gives none at all.
std::vector<std::string> splitAt(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, separator)) pieces.emplace_back(piece.begin(), piece.end());
  return pieces;
}

std::vector<std::string> splitWords(std::string_view text) {
  auto words = splitAt(text, ' ');
  // Runs of spaces, or spaces at either end, leave empty pieces that are not words.
  std::erase(words, "");
  return words;
}

}  // namespace dusk::bake::layout
