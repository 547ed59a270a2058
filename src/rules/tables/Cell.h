#pragma once

#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "rules/tables/StageRows.h"

namespace dusk {

// One value of a table file.
using Cell = std::variant<double, std::string>;

// Each stores a cell in a row's field, and throws TableError when the cell is not of the field's kind.
void readCell(const Cell& cell, int& field);
void readCell(const Cell& cell, double& field);
void readCell(const Cell& cell, std::string& field);
void readCell(const Cell& cell, std::vector<int>& field);
void readCell(const Cell& cell, std::vector<WaveGroup>& field);

template <class Enum>
requires std::is_enum_v<Enum>
void readCell(const Cell& cell, Enum& field) {
  int number = 0;
  readCell(cell, number);
  field = static_cast<Enum>(number);
}

}  // namespace dusk
