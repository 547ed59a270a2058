/*
 * Reads a login report in two tries: as it stands and, if that gives null, with its quotes
 * rewritten. A report that is already a JSON object is therefore not altered.
 */
#include "core/native/HostReport.h"

#include "rules/protocol/wire/Codec.h"

namespace dusk {
namespace {

// A single quote ends a text only where JSON could go on after it.
bool endsText(std::string_view rest) {
  // In {'name':'it's'} the quote before the s does not end the text, while the one before the
  // brace does.
  const size_t next = rest.find_first_not_of(" \t\r\n");
  return next == rest.npos || std::string_view(",:}]").find(rest[next]) != rest.npos;
}

std::string withDoubleQuotes(std::string_view report) {
  std::string json;
  char open = 0;  // the quote that began the current text
  for (size_t i = 0; i < report.size(); ++i) {
    const char c = report[i];
    if (!open && (c == '\'' || c == '"')) {
      open = c;
      json += '"';
    } else if (open && c == '\\' && i + 1 < report.size()) {
      // JSON has no escape for a single quote, so that backslash is dropped. Other escapes are
      // copied whole, which keeps an escaped quote from ending the text.
      if (report[++i] != '\'') json += '\\';
      json += report[i];
    } else if (open && c == open && (c == '"' || endsText(report.substr(i + 1)))) {
      open = 0;
      json += '"';
    } else {
      // A double quote gets here only inside a single-quoted text, where JSON needs it escaped.
      if (c == '"') json += '\\';
      json += c;
    }
  }
  return json;
}

wire::Value parseOrNull(std::string_view json) {
  try {
    return wire::Value::parse(json);
  } catch (const wire::Error&) {
    return {};
  }
}

}  // namespace

std::optional<PlatformLogin> parseHostReport(std::string_view report) {
  wire::Value value = parseOrNull(report);
  if (value.isNull()) value = parseOrNull(withDoubleQuotes(report));
  if (!value.as<wire::Value::Object>()) return std::nullopt;
  return wire::decode<PlatformLogin>(value);
}

}  // namespace dusk
