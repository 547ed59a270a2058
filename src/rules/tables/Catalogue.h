#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/tables/Cell.h"

namespace dusk {

class JsonMgr;

// A column, and the field of its table's row struct that it fills.
struct Column {
  std::string_view name;
  bool isText = false;
  // `row` points to the table's row struct. Throws TableError when the cell is not of the field's kind.
  std::function<void(void* row, const Cell& cell)> fill;
};

// A table that the store loads: the link between its file and its typed member of JsonMgr.
struct TableInfo {
  std::string_view name;
  std::vector<Column> columns;
  // Replaces the table in the store by the rows of a file whose values stand in the order of `fileColumns`.
  std::function<void(JsonMgr& store, const std::filesystem::path& file,
                     std::span<const std::string> fileColumns)>
      load;
  // Throws TableError when the cell does not fit the column.
  std::function<void(const Column& column, const Cell& cell)> check;
  std::function<const void*(const JsonMgr& store)> addressIn;
};

// The tables in loading order.
const std::vector<TableInfo>& tableCatalogue();

// Null when the store has no such table.
const TableInfo* findTableInfo(std::string_view name);

}  // namespace dusk
