#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "bake/pipeline/SourceError.h"

namespace dusk::bake {

struct Record;

// What an expression of a table source yields: a number, a text, or a row of some table.
using Value = std::variant<double, std::string, const Record*>;

// A row, with the source line that made it.
struct Record {
  std::map<std::string, Value, std::less<>> cells;
  Where where;
};

// A fault in an expression. Whoever knows the line turns it into a SourceError.
class ExpressionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

double toNumber(const Value& value);
// Numbers print without the noise of their arithmetic: 7.2 * 3 is "21.6".
std::string toText(const Value& value);
const Value& cellOf(const Record& record, std::string_view column);

// The names that hold everywhere: definitions, curves and tables.
class Globals {
 public:
  virtual ~Globals() = default;
  virtual Value call(std::string_view name, std::span<const Value> arguments) = 0;
};

// The local names of an expression, innermost first.
struct Locals {
  Globals& globals;
  const Locals* outer = nullptr;
  std::string_view name;
  Value value;

  Locals with(std::string_view newName, Value newValue) const {
    return {globals, this, newName, std::move(newValue)};
  }
};

// Runs `work`, and blames `where` for a faulty expression.
template <class Work>
auto blaming(const Where& where, Work work) {
  try {
    return work();
  } catch (const ExpressionError& error) {
    throw SourceError(where, error.what());
  }
}

}  // namespace dusk::bake
