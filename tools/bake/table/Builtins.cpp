/*
 * Holds the table of built-in functions for expressions and looks them up by name. The functions
 * index their arguments without checking how many there are, and rely on the caller to have
 * compared the count with the limits in the table.
 */
#include "bake/table/Builtins.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace dusk::bake {
namespace {

using Arguments = std::span<const Value>;

constexpr std::size_t kMany = 100;

// round(x) or round(x, decimals).
Value round(Arguments arguments) {
  // Negative decimals round to tens and above: round(1234, -2) has the scale 0.01 and gives 1200.
  const double scale = arguments.size() > 1 ? std::pow(10, toNumber(arguments[1])) : 1;
  return std::round(toNumber(arguments[0]) * scale) / scale;
}

// pick(n, first, second, ...).
Value pick(Arguments arguments) {
  const double n = toNumber(arguments[0]);
  if (n < 1 || n >= static_cast<double>(arguments.size()))
    throw ExpressionError(fmt::format("pick has no value number {}", n));
  // The number itself is argument 0, so no offset is needed: pick(2, 10, 20) gives 20. A fraction
  // is cut off.
  return arguments[static_cast<std::size_t>(n)];
}

// fill(text, a, b) puts a and b in the places of $1 and $2.
Value fill(Arguments arguments) {
  std::string text = toText(arguments[0]);
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string mark = fmt::format("${}", i);
    if (const std::size_t at = text.find(mark); at != std::string::npos)
      text.replace(at, mark.size(), toText(arguments[i]));
  }
  return text;
}

// The limit of 10 leaves fill nine values, so a mark has one digit and "$1" cannot match the start
// of "$10".
constexpr Builtin kBuiltins[] = {
    {"ceil", 1, 1, [](Arguments a) -> Value { return std::ceil(toNumber(a[0])); }},
    {"fill", 1, 10, fill},
    {"ln", 1, 1, [](Arguments a) -> Value { return std::log(toNumber(a[0])); }},
    {"max", 2, 2, [](Arguments a) -> Value { return std::max(toNumber(a[0]), toNumber(a[1])); }},
    {"min", 2, 2, [](Arguments a) -> Value { return std::min(toNumber(a[0]), toNumber(a[1])); }},
    {"pick", 2, kMany, pick},
    {"round", 1, 2, round},
};

}  // namespace

const Builtin* findBuiltin(std::string_view name) {
  const Builtin* found = std::ranges::find(kBuiltins, name, &Builtin::name);
  return found == std::end(kBuiltins) ? nullptr : found;
}

}  // namespace dusk::bake
