/*
 * Converts expression values to numbers and texts and looks up cells, throwing an
 * `ExpressionError` where a value does not fit.
 */
#include "bake/table/Value.h"

#include <fmt/format.h>

#include <cmath>

namespace dusk::bake {

double toNumber(const Value& value) {
  const auto* number = std::get_if<double>(&value);
  // For a row, `toText` throws its own fault first, so this message is for texts.
  if (!number) throw ExpressionError(fmt::format("\"{}\" is not a number", toText(value)));
  if (!std::isfinite(*number)) throw ExpressionError("the result is not a finite number");
  return *number;
}

std::string toText(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (std::holds_alternative<const Record*>(value)) throw ExpressionError("a whole row cannot stand here");
  // Twelve significant digits print 0.1 + 0.2 as 0.3.
  return fmt::format("{:.12g}", toNumber(value));
}

const Value& cellOf(const Record& record, std::string_view column) {
  const auto cell = record.cells.find(column);
  if (cell == record.cells.end()) throw ExpressionError(fmt::format("the row has no column {}", column));
  return cell->second;
}

}  // namespace dusk::bake
