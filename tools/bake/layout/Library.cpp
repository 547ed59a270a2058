/*
 * Rewrites an element tree until pieces, slots, repeats and style references are gone. Definitions
 * have to be taken in first, since expansion looks them up by name and does not change them.
 * Expansion recurses: an element is copied once per round of its repeat, gets its variables and
 * styles filled in, and is then written out or replaced by the body of a piece, which goes through
 * the same walk.
 */
#include "bake/layout/Library.h"

#include "bake/layout/Values.h"

#include <algorithm>

namespace dusk::bake::layout {
namespace {

using Variables = std::map<std::string, std::string>;

constexpr int kMaxDepth = 16;
constexpr int kMaxRepeats = 200;

void append(auto& to, const auto& from) { to.insert(to.end(), from.begin(), from.end()); }

Element::Attribute substitute(Element::Attribute attribute, const Variables& variables) {
  auto& text = attribute.value;
  // The search goes on behind the inserted text, so braces inside a variable's value are not
  // expanded again and cannot loop.
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
    const auto close = text.find('}', open);
    const auto name = text.substr(open + 1, close - open - 1);
    const auto variable = variables.find(name);
    if (close == std::string::npos || variable == variables.end())
      throw SourceError(attribute.where, "unknown parameter {" + name + "}");
    text.replace(open, close - open + 1, variable->second);
    open += variable->second.size();
  }
  return attribute;
}

// One set of variables for each copy that repeat="..." or each="..." asks for.
std::vector<Variables> repetitions(const Element& element, const Variables& outer) {
  const auto* as = element.find("as");
  const std::string counter = as ? as->value : "i";
  std::vector<Variables> rounds;
  if (const auto* repeat = element.find("repeat")) {
    const auto [first, last] = parseRange(substitute(*repeat, outer));
    // Both ends count, so "1..200" differs by 199 and passes with 200 copies, while "1..201" is
    // refused. A plain "0", read as 1 to 0, gives no rounds and so no copies.
    if (last - first >= kMaxRepeats) throw SourceError(repeat->where, "too many repeats");
    for (int i = first; i <= last; ++i) rounds.emplace_back(outer)[counter] = std::to_string(i);
  } else if (const auto* each = element.find("each")) {
    // With each="a, b|c" the first round has {i} = 1, {1} = a and {2} = b, and the second has {i}
    // = 2 and {1} = c.
    for (const auto& item : splitAt(substitute(*each, outer).value, '|')) {
      auto& round = rounds.emplace_back(outer);
      round[counter] = std::to_string(rounds.size());
      int column = 0;
      for (const auto& field : splitAt(item, ',')) {
        // For a field of spaces, start is the field's size, and npos + 1 wraps to 0, so the huge
        // length that follows still yields an empty string.
        const auto start = std::min(field.find_first_not_of(' '), field.size());
        round[std::to_string(++column)] = field.substr(start, field.find_last_not_of(' ') + 1 - start);
      }
    }
  } else {
    rounds.push_back(outer);
  }
  return rounds;
}

bool hasSlot(const Element& element) {
  return element.tag == "slot" || std::ranges::any_of(element.children, hasSlot);
}

}  // namespace

void Library::takeDefinitions(Element& root) {
  std::erase_if(root.children, [this](const Element& child) {
    if (child.tag != "style" && child.tag != "piece") return false;
    Element definition = child;
    // The id must go, or it would become an attribute of the styled elements or a parameter of the
    // piece.
    std::erase_if(definition.attributes, [](const auto& each) { return each.name == "id"; });
    const auto& id = child.require("id");
    if (!(child.tag == "style" ? m_styles : m_pieces).emplace(id, std::move(definition)).second)
      throw SourceError(child.where, "there is already a " + child.tag + " \"" + id + "\"");
    return true;
  });
}

Element Library::expand(const Element& root) const { return expandAll({root}, {}).at(0); }

std::vector<Element> Library::expandAll(const std::vector<Element>& elements, const Scope& scope) const {
  std::vector<Element> out;
  for (const auto& element : elements) {
    if (element.tag == "slot") {
      if (!scope.slot) throw SourceError(element.where, "<slot> belongs inside a piece");
      append(out, *scope.slot);
      continue;
    }
    for (auto& variables : repetitions(element, scope.variables))
      expandOnce(element, {std::move(variables), scope.slot, scope.depth}, out);
  }
  return out;
}

void Library::expandOnce(const Element& element, const Scope& scope, std::vector<Element>& out) const {
  Element result{element.tag, {}, {}, element.where};
  for (const auto& written : element.attributes) {
    if (written.name == "repeat" || written.name == "each" || written.name == "as") continue;
    auto attribute = substitute(written, scope.variables);
    // An "if" that is empty after substitution drops the element before its children are expanded
    // or a piece is looked up.
    if (attribute.name != "if")
      result.attributes.push_back(std::move(attribute));
    else if (attribute.value.empty())
      return;
  }
  result.attributes = withStyles(result, 0);
  // Children are expanded in the user's scope before a piece takes them, so slot content sees the
  // variables of the place where it is written, not the piece's parameters.
  result.children = expandAll(element.children, scope);

  if (const auto piece = m_pieces.find(result.tag); piece != m_pieces.end()) {
    append(out, instantiate(piece->second, result, scope.depth + 1));
    return;
  }
  // A style named after an element holds that element's defaults.
  if (const auto style = m_styles.find(result.tag); style != m_styles.end()) {
    const auto defaults = withStyles(style->second, 0);
    result.attributes.insert(result.attributes.begin(), defaults.begin(), defaults.end());
  }
  out.push_back(std::move(result));
}

std::vector<Element> Library::instantiate(const Element& piece, const Element& use, int depth) const {
  // Depth rises with each piece body entered, so a piece that contains itself ends in this error
  // instead of endless recursion.
  if (depth > kMaxDepth) throw SourceError(use.where, "the piece <" + use.tag + "> uses itself");
  Scope scope{{}, &use.children, depth};
  for (const auto& parameter : piece.attributes) scope.variables[parameter.name] = parameter.value;
  std::vector<Element::Attribute> overrides;
  // A later attribute of the same name replaces an earlier one, so a parameter written on the
  // element beats the same one from its style. What is no parameter goes to the first root.
  for (const auto& attribute : use.attributes) {
    if (piece.find(attribute.name))
      scope.variables[attribute.name] = attribute.value;
    else
      overrides.push_back(attribute);
  }
  auto roots = expandAll(piece.children, scope);
  if (roots.empty()) return roots;
  append(roots.front().attributes, overrides);
  if (!hasSlot(piece)) append(roots.front().children, use.children);
  return roots;
}

// With style="a b", where a itself has style="base", the order is base, a, b and then the
// element's own attributes.
std::vector<Element::Attribute> Library::withStyles(const Element& element, int depth) const {
  if (depth > kMaxDepth) throw SourceError(element.where, "this style uses itself");
  std::vector<Element::Attribute> attributes;
  if (const auto* styles = element.find("style")) {
    for (const auto& name : splitWords(styles->value)) {
      const auto style = m_styles.find(name);
      if (style == m_styles.end()) throw SourceError(styles->where, "unknown style \"" + name + "\"");
      append(attributes, withStyles(style->second, depth + 1));
    }
  }
  for (const auto& attribute : element.attributes)
    if (attribute.name != "style") attributes.push_back(attribute);
  return attributes;
}

}  // namespace dusk::bake::layout
