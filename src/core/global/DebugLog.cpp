/*
 * Turns a wire value into indented text and writes it to the debug log in chunks. dumpTable
 * renders a scalar directly and passes a table to writeEntries, which calls writeEntry for its
 * entries; that calls writeEntries again for a nested table, one level deeper.
 */
#include "core/global/DebugLog.h"

#include <algorithm>
#include <array>

#include "core/config/Configuration.h"
#include "rules/protocol/wire/Value.h"

namespace dusk {
namespace {

using wire::Value;

// Compared exactly, case included, so another spelling needs its own entry here.
constexpr std::array<std::string_view, 5> kSecretKeys{"Tk", "Tocken", "Token", "token", "accesstoken"};
constexpr size_t kIndent = 4;
constexpr size_t kChunkBytes = 3000;

bool isTable(const Value& value) { return value.as<Value::Object>() || value.as<Value::Array>(); }

std::string scalarText(const Value& value) {
  // The quotes tell the text '1' from the number 1.
  if (const auto* text = value.as<std::string>()) return fmt::format("'{}'", *text);
  return value.isNull() ? "nil" : value.dump();
}

void writeEntries(std::string& out, const Value& table, size_t depth);

void writeEntry(std::string& out, const std::string& key, const Value& value, size_t depth) {
  const std::string indent(depth * kIndent, ' ');
  if (!isTable(value)) {
    out += fmt::format("{}{} = {},\n", indent, key, scalarText(value));
    return;
  }
  out += fmt::format("{0}{1} = \n{0}{{\n", indent, key);
  writeEntries(out, value, depth + 1);
  out += indent + "},\n";
}

// The value must be an array or an object: what is not an array is dereferenced as an object
// unchecked.
void writeEntries(std::string& out, const Value& table, size_t depth) {
  if (const auto* items = table.as<Value::Array>()) {
    // Positions are written from 1, so the first item is [1].
    for (size_t i = 0; i < items->size(); ++i)
      writeEntry(out, fmt::format("[{}]", i + 1), (*items)[i], depth);
    return;
  }
  for (const auto& [name, value] : *table.as<Value::Object>()) {
    // Checked at each depth; a table under such a key is replaced whole, so nothing inside it is
    // written.
    const bool secret = std::ranges::find(kSecretKeys, name) != kSecretKeys.end();
    writeEntry(out, fmt::format("['{}']", name), secret ? Value("<redacted>") : value, depth);
  }
}

// System logs cut long lines short.
void print_cell(std::string_view text) {
  // 6500 bytes go out as 3000, 3000 and 500.
  for (size_t at = 0; at < text.size(); at += kChunkBytes) print("{}", text.substr(at, kChunkBytes));
}

}  // namespace

bool isDebugLogOn() { return Configuration::getInstance().DEBUG >= kDebugLogLevel; }

std::string dumpTable(const Value& table) {
  if (!isTable(table)) return scalarText(table);
  std::string out = "{\n";
  writeEntries(out, table, 1);
  return out + "}";
}

void print_table(const Value& table, std::string_view title) {
  // Tested before dumpTable, so that no text is built while the log is off.
  if (!isDebugLogOn()) return;
  if (!title.empty()) print("{}:", title);
  print_cell(dumpTable(table));
}

}  // namespace dusk
