/*
 * Loads the art files and answers two questions about them: which style or colour a name means,
 * and which children an element has once its loops and variables are worked out. The constructor
 * sorts definitions into the shared set or the file's own, and the find methods search the two in
 * turn. forEachChild() unrolls control elements recursively, handing a Scope down to the visitor.
 * Faults in a text come back as SourceError with the place of the element.
 */
#include "bake/art/ArtLibrary.h"

#include <fmt/format.h>

#include "bake/pipeline/Sources.h"

namespace dusk::bake {
namespace {

constexpr double kMaxRepeats = 10000;

bool isCondition(pugi::xml_attribute attribute) { return std::string_view(attribute.name()) == "if"; }

// <repeat i="3"> gives i the values 0, 1 and 2.
std::vector<Scope> repeatScopes(const Element& repeat, const Scope& outer) {
  // The counter has to be the first attribute; an if may only follow it.
  const auto counter = repeat.node.first_attribute();
  const auto count = repeat.blaming([&] { return numbers(outer.evaluate(counter.value())); });
  if (count.size() != 1 || count[0] > kMaxRepeats) repeat.fail("<repeat> needs a counter, as in i=\"8\"");
  std::vector<Scope> scopes;
  // A count of 0 or less gives no rounds, and 2.5 gives three: 0, 1 and 2.
  for (double i = 0; i < count[0]; ++i) scopes.emplace_back(outer).set(counter.name(), i);
  return scopes;
}

// <each a="x y" b="1 2"> walks its lists side by side, and n counts from 0.
std::vector<Scope> eachScopes(const Element& each, const Scope& outer) {
  std::vector<Scope> scopes;
  for (const auto list : each.node.attributes()) {
    if (isCondition(list)) continue;
    // Every list is worked out in the outer scope, so one list cannot refer to the current item of
    // another.
    const auto items = words(each.blaming([&] { return outer.substitute(list.value()); }));
    if (scopes.empty()) scopes.assign(items.size(), outer);
    if (items.size() != scopes.size()) each.fail("the lists of <each> differ in length");
    for (size_t n = 0; n < items.size(); ++n) {
      scopes[n].set("n", static_cast<double>(n));
      scopes[n].set(list.name(), items[n]);
    }
  }
  return scopes;
}

void define(const ArtFile& file, Definitions& into) {
  for (const auto node : file.xml.root().children("style")) {
    const std::string id = file.xml.required(node, "id");
    // emplace() keeps the first definition, whose place the error then names. A style in a file's
    // own set may repeat a shared id, since the two sets are separate.
    const auto [first, isNew] = into.styles.emplace(id, Element{&file, node});
    if (isNew) continue;
    const Where other = first->second.where();
    file.xml.fail(node,
                  fmt::format("the style \"{}\" is already defined at {}:{}", id, other.file, other.line));
  }
  for (const auto node : file.xml.root().children("colors")) {
    for (const auto color : node.attributes()) {
      if (into.colors.emplace(color.name(), color.value()).second) continue;
      file.xml.fail(node, fmt::format("the colour \"{}\" is already defined", color.name()));
    }
  }
}

}  // namespace

Where Element::where() const { return file->xml.where(node); }

void Element::fail(const std::string& reason) const { throw SourceError(where(), reason); }

std::string Element::value(const char* attribute, const Scope& scope) const {
  return blaming([&] { return scope.evaluate(node.attribute(attribute).value()); });
}

bool Element::applies(const Scope& scope) const {
  if (!node.attribute("if")) return true;
  const std::string condition = value("if", scope);
  // Comparisons in formulas yield 1 or 0, so their result can serve directly as a condition.
  return !condition.empty() && condition != "0";
}

void Element::forEachChild(const Scope& outer,
                           const std::function<void(const Element&, const Scope&)>& visit) const {
  // Copied from outer at the first <let> only. Later siblings see the new variables; the caller's
  // scope stays untouched.
  std::optional<Scope> extended;
  for (const auto childNode : node.children()) {
    const Element element = child(childNode);
    const Scope& scope = extended ? *extended : outer;
    if (!element.applies(scope)) continue;
    if (element.tag() == "let") {
      if (!extended) extended = outer;
      for (const auto variable : childNode.attributes()) {
        // Reads from the scope being extended, so an attribute can use those before it in the same
        // <let>.
        extended->set(variable.name(), element.value(variable.name(), *extended));
      }
    } else if (element.tag() == "repeat" || element.tag() == "each") {
      const auto rounds = element.tag() == "each" ? eachScopes(element, scope) : repeatScopes(element, scope);
      // Each round is the outer scope of the next level, so loops nest, and a <let> inside a loop
      // ends with its round.
      for (const Scope& round : rounds) element.forEachChild(round, visit);
    } else {
      visit(element, scope);
    }
  }
}

ArtLibrary::ArtLibrary(const Sources& sources) {
  for (const std::string& path : sources.list("art", ".xml")) {
    // The list never moves its entries, which matters because every stored style points at its
    // file.
    ArtFile& file = m_files.emplace_back(XmlSource(path, sources.read(path)));
    define(file, path.starts_with("art/shared/") ? m_shared : file.own);
  }
}

const Element* ArtLibrary::findStyle(const ArtFile& from, std::string_view id) const {
  // The file's own set comes first, so its style hides a shared one of the same id.
  for (const Definitions* definitions : {&from.own, &m_shared}) {
    if (const auto found = definitions->styles.find(id); found != definitions->styles.end())
      return &found->second;
  }
  return nullptr;
}

const std::string* ArtLibrary::findColor(const ArtFile& from, const std::string& name) const {
  for (const Definitions* definitions : {&from.own, &m_shared}) {
    if (const auto found = definitions->colors.find(name); found != definitions->colors.end())
      return &found->second;
  }
  return nullptr;
}

}  // namespace dusk::bake
