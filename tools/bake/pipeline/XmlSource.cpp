/*
 * Parses XML with pugixml and turns its byte offsets into line numbers, so that a fault can name
 * file and line.
 */
#include "bake/pipeline/XmlSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace dusk::bake {

XmlSource::XmlSource(std::string file, std::string_view text) : m_file(std::move(file)) {
  // The line ends are gathered before parsing, since a parse error already needs whereIs().
  for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) {
    m_lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
  }
  const auto result =
      m_document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw SourceError(whereIs(result.offset), result.description());
}

void XmlSource::fail(pugi::xml_node node, const std::string& reason) const {
  throw SourceError(where(node), reason);
}

std::string XmlSource::required(pugi::xml_node node, const char* attribute) const {
  const auto found = node.attribute(attribute);
  if (!found) fail(node, fmt::format("<{}> needs \"{}\"", node.name(), attribute));
  return found.value();
}

Where XmlSource::whereIs(std::ptrdiff_t offset) const {
  return {m_file, static_cast<int>(std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin()) + 1};
}

std::string toText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, " ", pugi::format_indent | pugi::format_no_declaration);
  return std::move(text).str();
}

}  // namespace dusk::bake
