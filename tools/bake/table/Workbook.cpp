/*
 * Collects the statements of the sources and answers calls to the functions they define. A `table`
 * or `sheet` heading is merely stored, and its lines run when `rows` first asks for them, so
 * sheets may use each other in any order without a cycle. Sheets, curves and `let` definitions
 * share one set of function names, and `call` is the way from an expression to them.
 */
#include "bake/table/Workbook.h"

#include <fmt/format.h>

#include "bake/table/Expression.h"
#include "bake/table/Section.h"

namespace dusk::bake {
namespace {

// Stops endless recursion with a fault that names the function, before the program's own stack
// runs out.
constexpr int kMaxCallDepth = 200;

using Function = std::function<Value(std::span<const Value>)>;

std::vector<std::string> readParameters(LineParser& parser) {
  std::vector<std::string> parameters;
  // A `let` without parentheses takes no arguments, and its body is worked out anew at each call.
  if (!parser.take("(")) return parameters;
  do parameters.push_back(parser.name());
  while (parser.take(","));
  parser.expect(")");
  return parameters;
}

Value evaluate(const Expression& body, std::span<const std::string> parameters,
               std::span<const Value> arguments, const Locals& scope) {
  // One parameter is bound per level of recursion, because a scope points to the one outside it.
  // The frames keep those scopes alive until the body has run.
  if (parameters.empty()) return body(scope);
  return evaluate(body, parameters.subspan(1), arguments.subspan(1), scope.with(parameters[0], arguments[0]));
}

// "1: 30, 10: 100" runs straight from point to point, and is level beyond its ends.
Function readCurve(LineParser& parser, const Locals& scope) {
  // The map sorts the points by x, so they may be written in any order, and a repeated x keeps its
  // last value. The points are worked out as the line is read, so a function they call must
  // already be defined.
  std::map<double, double> points;
  do {
    const double x = toNumber(parser.expression()(scope));
    parser.expect(":");
    points[x] = toNumber(parser.expression()(scope));
  } while (parser.take(","));

  return [points](std::span<const Value> arguments) -> Value {
    const double x = toNumber(arguments[0]);
    // This is the first point beyond x. With the points above, 5.5 lies between 1 and 10 and gives
    // 30 + 70 * 4.5 / 9 = 65. At 0 the result is 30, and at 10 no point lies beyond, so it is 100.
    // At least one point was read, so the map is not empty.
    const auto right = points.upper_bound(x);
    if (right == points.begin()) return right->second;
    const auto left = std::prev(right);
    if (right == points.end()) return left->second;
    return left->second + (right->second - left->second) * (x - left->first) / (right->first - left->first);
  };
}

}  // namespace

void Workbook::addSource(const std::string& file, std::string_view text) {
  for (const OutlineLine& line : readOutline(file, text)) blaming(line.where, [&] { addStatement(line); });
}

void Workbook::addStatement(OutlineLine line) {
  LineParser parser(line.text);
  const std::string keyword = parser.name();
  const std::string name = parser.name();
  if (keyword == "table" || keyword == "sheet") {
    // The parser reads from the text of `line`, so it must be finished before the line is moved
    // away.
    parser.expectEnd();
    return addSection(name, keyword == "table", std::move(line));
  }

  if (keyword == "curve") {
    parser.expect("=");
    define(name, {1, readCurve(parser, Locals{*this})});
  } else if (keyword == "let") {
    const std::vector<std::string> parameters = readParameters(parser);
    parser.expect("=");
    // The body is parsed now but runs when called, so it may call itself or names defined further
    // down. A fault in it is blamed on this line.
    define(name, {parameters.size(),
                  [this, parameters, body = parser.expression(), where = line.where](auto arguments) {
                    return blaming(where,
                                   [&] { return evaluate(body, parameters, arguments, Locals{*this}); });
                  }});
  } else {
    throw ExpressionError("expected table, sheet, let or curve");
  }
  parser.expectEnd();
  if (!line.children.empty()) throw SourceError(line.children.front().where, "this line belongs to no table");
}

void Workbook::addSection(const std::string& name, bool isBaked, OutlineLine section) {
  // Headings with the same name add to one sheet, so its lookup function is defined for the first
  // of them only.
  if (!m_sheets.contains(name)) {
    define(name, {1, [this, name](std::span<const Value> arguments) -> Value {
                    const Records& records = rows(name);
                    const double position = toNumber(arguments[0]);
                    if (position < 1 || position > static_cast<double>(records.size()))
                      throw ExpressionError(fmt::format("{} has no row {}", name, position));
                    // Positions count from 1, and a fraction within the range is cut off, so 2.7
                    // gives the second row. The pointer holds because a sheet gets no more rows
                    // once it is expanded.
                    return &records[static_cast<std::size_t>(position) - 1];
                  }});
  }
  Sheet& sheet = m_sheets[name];
  // One `table` heading is enough to have the whole sheet baked, whatever its other headings say.
  sheet.isBaked |= isBaked;
  sheet.sections.push_back(std::move(section));
}

void Workbook::define(const std::string& name, Function function) {
  if (!m_functions.emplace(name, std::move(function)).second)
    throw ExpressionError(fmt::format("{} is defined twice", name));
}

std::vector<std::string> Workbook::tableNames() const {
  std::vector<std::string> names;
  for (const auto& [name, sheet] : m_sheets)
    if (sheet.isBaked) names.push_back(name);
  return names;
}

const Records& Workbook::rows(std::string_view name) {
  const auto entry = m_sheets.find(name);
  if (entry == m_sheets.end()) throw ExpressionError(fmt::format("there is no table {}", name));
  Sheet& sheet = entry->second;
  if (sheet.state == Sheet::State::Expanding)
    throw ExpressionError(fmt::format("{} is made from itself", name));
  if (sheet.state == Sheet::State::Unread) {
    // Set before the sections run, so that a section that asks for its own sheet, directly or
    // through others, meets the fault above instead of half-made rows.
    sheet.state = Sheet::State::Expanding;
    for (const OutlineLine& section : sheet.sections) expandSection(section, *this, sheet.rows);
    sheet.state = Sheet::State::Done;
  }
  return sheet.rows;
}

Value Workbook::call(std::string_view name, std::span<const Value> arguments) {
  const auto entry = m_functions.find(name);
  if (entry == m_functions.end()) throw ExpressionError(fmt::format("{} is not defined", name));
  const Function& function = entry->second;
  // The functions index their arguments without a check of their own, so the count has to be right
  // before they run.
  if (arguments.size() != function.parameterCount)
    throw ExpressionError(fmt::format("{} takes {} arguments", name, function.parameterCount));
  // A fault ends the bake, so the depth needs no unwinding.
  if (++m_callDepth > kMaxCallDepth) throw ExpressionError(fmt::format("{} never ends", name));
  Value result = function.apply(arguments);
  --m_callDepth;
  return result;
}

}  // namespace dusk::bake
