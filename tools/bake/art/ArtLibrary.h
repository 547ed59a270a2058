#pragma once

#include <functional>
#include <list>
#include <map>
#include <string>

#include "bake/art/Scope.h"
#include "bake/pipeline/XmlSource.h"

namespace dusk::bake {

class Sources;
struct ArtFile;

// An element of an art source. Its methods report faults at its line.
struct Element {
  const ArtFile* file = nullptr;
  pugi::xml_node node;

  std::string_view tag() const { return node.name(); }
  Element child(pugi::xml_node other) const { return {file, other}; }
  Where where() const;
  [[noreturn]] void fail(const std::string& reason) const;

  // The attribute with variables, formulas and keyframes worked out; empty when absent.
  std::string value(const char* attribute, const Scope& scope) const;
  // False when the element has an `if` that is empty or 0.
  bool applies(const Scope& scope) const;

  // Runs `step`, giving this element's place to the faults that it finds in a text.
  template <typename Step>
  auto blaming(Step step) const {
    try {
      return step();
    } catch (const std::invalid_argument& error) {
      fail(error.what());
    }
  }

  // Visits the children that apply, unrolling <repeat> and <each> and binding <let> on the way.
  void forEachChild(const Scope& scope, const std::function<void(const Element&, const Scope&)>& visit) const;
};

struct Definitions {
  std::map<std::string, Element, std::less<>> styles;
  std::map<std::string, std::string> colors;
};

struct ArtFile {
  XmlSource xml;
  Definitions own;
};

// The parsed files of content/art. Styles and colours under art/shared/ serve every file; any other file's
// are its own, so that two authors can never clash over a name.
class ArtLibrary {
 public:
  explicit ArtLibrary(const Sources& sources);

  const std::list<ArtFile>& files() const { return m_files; }
  const Element* findStyle(const ArtFile& from, std::string_view id) const;
  const std::string* findColor(const ArtFile& from, const std::string& name) const;

 private:
  std::list<ArtFile> m_files;
  Definitions m_shared;
};

}  // namespace dusk::bake
