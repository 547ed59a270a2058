/*
 * Turns JSON files into the schema map and into rows of cells. Both readers load the whole text
 * first. The schema is then parsed into a tree and converted, while a table is fed event by event
 * to a collector that holds one row at a time and passes it to the caller's callback. Errors
 * travel as exceptions, and the file's name is put before the message on the way out.
 */
#include "rules/tables/TableFile.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "rules/tables/Table.h"

namespace dusk {
namespace {

using nlohmann::json;

std::string readText(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw TableError(fmt::format("{}: cannot be read", file.string()));
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

// Receives the parser's events, so that a large table is never held as a JSON tree.
class RowCollector {
 public:
  explicit RowCollector(const std::function<void(std::span<const Cell>)>& onRow) : m_onRow(onRow) {}

  // Counts from 1. finishRow raises m_rowsDone only after the callback returns, so a throw on the
  // third row finds 2 done and reports row 3.
  int rowNumber() const { return m_rowsDone + 1; }

  bool number_integer(json::number_integer_t value) { return add(static_cast<double>(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return add(static_cast<double>(value)); }
  bool number_float(double value, const std::string&) { return add(value); }
  bool string(std::string& value) { return add(value); }
  // A plain value directly in the table counts as a row without cells. Inside a row, or outside
  // the table, null is an error.
  bool null() { return m_depth == kInTable ? finishRow() : reject(); }
  bool boolean(bool) { return null(); }

  bool start_array(std::size_t) { return ++m_depth <= kInRow || reject(); }
  // For [[1,2],[3]] the depth is 2 at each inner bracket, which ends a row, and 1 at the last,
  // which ends nothing.
  bool end_array() { return m_depth-- != kInRow || finishRow(); }

  bool binary(json::binary_t&) { return reject(); }
  bool start_object(std::size_t) { return reject(); }
  bool key(std::string&) { return reject(); }
  bool end_object() { return reject(); }
  // Throws instead of returning false, so readTableFile need not check the result of sax_parse.
  bool parse_error(std::size_t, const std::string&, const json::exception& error) {
    throw TableError(error.what());
  }

 private:
  static constexpr int kInTable = 1;
  static constexpr int kInRow = 2;

  template <class Value>
  bool add(const Value& value) {
    if (m_depth != kInRow) return null();
    m_cells.emplace_back(value);
    return true;
  }

  bool finishRow() {
    // The span points into m_cells, which is cleared right after, so the callback must copy what
    // it wants to keep.
    m_onRow(m_cells);
    m_cells.clear();
    ++m_rowsDone;
    return true;
  }

  static bool reject() { throw TableError("a table is a list of rows of numbers and texts"); }

  const std::function<void(std::span<const Cell>)>& m_onRow;
  std::vector<Cell> m_cells;
  int m_depth = 0;
  int m_rowsDone = 0;
};

}  // namespace

Schema readSchemaFile(const std::filesystem::path& file) {
  try {
    return json::parse(readText(file)).get<Schema>();
  } catch (const json::exception& error) {
    throw TableError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

void readTableFile(const std::filesystem::path& file,
                   const std::function<void(std::span<const Cell>)>& onRow) {
  const std::string text = readText(file);
  RowCollector rows(onRow);
  try {
    json::sax_parse(text.data(), text.data() + text.size(), &rows);
  } catch (const TableError& error) {
    throw TableError(fmt::format("{}: row {}: {}", file.string(), rows.rowNumber(), error.what()));
  }
}

}  // namespace dusk
