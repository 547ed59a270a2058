/*
 * Turns the two kinds of table value into row fields. `textOf` and `numberOf` reject a cell of the
 * wrong kind, and each overload here starts from one of them. The two list overloads pass the text
 * to `StringToList` and then check its shape.
 */
#include "rules/tables/Cell.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>

#include "rules/tables/ListCell.h"
#include "rules/tables/Table.h"

namespace dusk {
namespace {

const std::string& textOf(const Cell& cell) {
  if (const auto* text = std::get_if<std::string>(&cell)) return *text;
  throw TableError(fmt::format("{} is not a text", std::get<double>(cell)));
}

double numberOf(const Cell& cell) {
  if (const auto* number = std::get_if<double>(&cell)) return *number;
  throw TableError(fmt::format("\"{}\" is not a number", std::get<std::string>(cell)));
}

}  // namespace

void readCell(const Cell& cell, int& field) {
  const double number = numberOf(cell);
  // NaN fails the first test and infinity the second. The bound is symmetric, so -2147483647 is
  // the lowest number accepted and the cast below cannot overflow.
  if (number != std::trunc(number) || std::abs(number) > std::numeric_limits<int>::max())
    throw TableError(fmt::format("{} is not a 32-bit integer", number));
  field = static_cast<int>(number);
}

void readCell(const Cell& cell, double& field) { field = numberOf(cell); }

void readCell(const Cell& cell, std::string& field) { field = textOf(cell); }

void readCell(const Cell& cell, std::vector<int>& field) {
  ListCell list = StringToList(textOf(cell));
  if (!list.lists.empty()) throw TableError(fmt::format("\"{}\" is not a list of numbers", textOf(cell)));
  field = std::move(list.numbers);
}

void readCell(const Cell& cell, std::vector<WaveGroup>& field) {
  const ListCell list = StringToList(textOf(cell));
  field.clear();
  for (const std::vector<int>& group : list.lists)
    if (group.size() == 3) field.push_back({group[0], group[1], group[2]});
  // A skipped group or a plain number makes the sizes differ: "{{-1,1001001,5},{1,2}}" gives 1
  // against 2. "{}" gives 0 against 0 and passes as an empty list.
  if (field.size() != list.lists.size() + list.numbers.size())
    throw TableError(fmt::format("\"{}\" is not a list of triples", textOf(cell)));
}

}  // namespace dusk
