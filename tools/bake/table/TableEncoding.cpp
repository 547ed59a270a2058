/*
 * Writes the workbook's tables as JSON text, with each row an array of bare values. The column
 * names stand apart in the schema `BTitle`, so a value is found by its place alone. For that
 * reason one sorted set of columns per table drives both the cells and the schema entry. Tables
 * with a row struct have their cells checked before they are encoded.
 */
#include "bake/table/TableEncoding.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "rules/tables/Catalogue.h"
#include "rules/tables/Table.h"

namespace dusk::bake {
namespace {

// The schema describes the sheet that it is made from too: an id, a table's name and this many column names.
constexpr int kTitleColumns = 37;

std::string jsonText(std::string_view text) {
  std::string json = "\"";
  for (const char c : text) {
    // The text a"b becomes a\"b. A tab turns into a blank, because JSON allows no raw tab inside a
    // string.
    if (c == '"' || c == '\\') json += '\\';
    json += c == '\t' ? ' ' : c;
  }
  return json + '"';
}

// A table that the game does not load has no row struct, so its columns are whatever its rows name.
std::set<std::string> columnsOf(const TableInfo* info, const Records& rows) {
  std::set<std::string> columns;
  if (info) {
    for (const Column& column : info->columns) columns.emplace(column.name);
  } else {
    for (const Record& row : rows)
      for (const auto& [name, value] : row.cells) columns.insert(name);
  }
  return columns;
}

// Without this check a misspelt column would vanish silently, because the columns written come
// from the struct and not from the row.
void checkCells(const TableInfo& info, const Record& row) {
  for (const auto& [name, value] : row.cells) {
    const auto column = std::ranges::find(info.columns, name, &Column::name);
    if (column == info.columns.end())
      throw ExpressionError(fmt::format("{} has no column {}", info.name, name));
    // A `TableError` does not say which source line is at fault. It becomes an `ExpressionError`,
    // which `encodeRows` blames on the row.
    try {
      info.check(*column,
                 std::holds_alternative<double>(value) ? Cell(toNumber(value)) : Cell(toText(value)));
    } catch (const TableError& error) {
      throw ExpressionError(fmt::format("{}: {}", name, error.what()));
    }
  }
}

std::string encodeCell(const TableInfo* info, const Record& row, const std::string& column) {
  if (const auto cell = row.cells.find(column); cell != row.cells.end())
    return std::holds_alternative<double>(cell->second) ? toText(cell->second)
                                                        : jsonText(toText(cell->second));
  // With `info` the column was taken from the same struct, so the search finds it. Without a
  // struct the type is unknown and a gap becomes 0.
  const bool isText = info && std::ranges::find(info->columns, column, &Column::name)->isText;
  return isText ? jsonText("") : "0";
}

std::string encodeRows(const TableInfo* info, const Records& rows, const std::set<std::string>& columns) {
  std::vector<std::string> lines;
  for (const Record& row : rows) {
    blaming(row.where, [&] {
      if (info) checkCells(*info, row);
      std::vector<std::string> cells;
      for (const std::string& column : columns) cells.push_back(encodeCell(info, row, column));
      lines.push_back(fmt::format("[{}]", fmt::join(cells, ",")));
    });
  }
  return fmt::format("[\n{}\n]\n", fmt::join(lines, ",\n"));
}

std::string schemaEntry(std::string_view table, const std::set<std::string>& columns) {
  return fmt::format("\"{}\":[\"{}\"]", table, fmt::join(columns, "\",\""));
}

}  // namespace

std::map<std::string, std::string> encodeTables(Workbook& workbook) {
  // The set sorts names as text, so Title10 comes before Title2, as in the other entries.
  std::set<std::string> titleColumns{"Id", "Name"};
  for (int i = 1; i <= kTitleColumns; ++i) titleColumns.insert(fmt::format("Title{}", i));
  std::vector<std::string> schema{schemaEntry("BTitle", titleColumns)};

  std::map<std::string, std::string> files;
  for (const std::string& name : workbook.tableNames()) {
    const TableInfo* info = findTableInfo(name);
    // The first request for a table expands it, along with whatever sheets its rows read.
    const Records& rows = workbook.rows(name);
    const std::set<std::string> columns = columnsOf(info, rows);
    files[name] = encodeRows(info, rows, columns);
    schema.push_back(schemaEntry(name, columns));
  }
  files["BTitle"] = fmt::format("{{\n{}\n}}\n", fmt::join(schema, ",\n"));
  return files;
}

}  // namespace dusk::bake
