#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bake/pipeline/SourceError.h"

namespace dusk::bake {

// A parsed XML source that knows on which line each of its nodes stands.
class XmlSource {
 public:
  // Throws a SourceError if the text is not well formed.
  XmlSource(std::string file, std::string_view text);

  const std::string& file() const { return m_file; }
  pugi::xml_node root() const { return m_document.document_element(); }
  Where where(pugi::xml_node node) const { return whereIs(node.offset_debug()); }

  [[noreturn]] void fail(pugi::xml_node node, const std::string& reason) const;
  // The attribute's text; fails when it is absent.
  std::string required(pugi::xml_node node, const char* attribute) const;

 private:
  Where whereIs(std::ptrdiff_t offset) const;

  std::string m_file;
  std::vector<std::ptrdiff_t> m_lineEnds;
  pugi::xml_document m_document;
};

// The document as indented text, without a declaration.
std::string toText(const pugi::xml_document& document);

}  // namespace dusk::bake
