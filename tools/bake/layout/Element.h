#pragma once

#include "bake/pipeline/XmlSource.h"

#include <string>
#include <string_view>
#include <vector>

namespace dusk::bake::layout {

// An element of a layout source that remembers where each of its bits was written, so that an error
// inside a style or piece points at that file and not at the layout that uses it.
struct Element {
  struct Attribute {
    std::string name;
    std::string value;
    Where where;
  };

  std::string tag;
  std::vector<Attribute> attributes;  // applied in order, so a later one overrides
  std::vector<Element> children;
  Where where;

  const Attribute* find(std::string_view name) const;
  // Throws a SourceError if the attribute is absent.
  const std::string& require(std::string_view name) const;
};

Element rootOf(const XmlSource& source);

std::vector<std::string> splitWords(std::string_view text);
std::vector<std::string> splitAt(std::string_view text, char separator);

}  // namespace dusk::bake::layout
