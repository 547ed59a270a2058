/*
 * Parses a line of text into an Expression, a closure that is worked out later against a scope of
 * locals and globals. LineParser consumes m_rest from the front by recursive descent: binary
 * handles operators by precedence, operand the values between them, and both build larger closures
 * out of smaller ones. Syntax errors, and wrong argument counts for built-ins, are thrown while
 * parsing. Unknown names and values of the wrong kind only show when the closure runs.
 */
#include "bake/table/Expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "bake/table/Builtins.h"

namespace dusk::bake {
namespace {

// A higher precedence binds tighter. Both sides arrive as numbers already worked out, so "and" and
// "or" do not skip their right side, and comparisons give 1 or 0.
struct Operator {
  std::string_view token;
  int precedence;
  double (*apply)(double, double);
};

// A leading minus also parses its operand at this level, so -2^2 is -(2^2) = -4.
constexpr int kPowerPrecedence = 6;

// A longer token stands before a shorter one that begins it.
constexpr Operator kOperators[] = {
    {"or", 1, [](double a, double b) -> double { return a != 0 || b != 0; }},
    {"and", 2, [](double a, double b) -> double { return a != 0 && b != 0; }},
    {"==", 3, [](double a, double b) -> double { return a == b; }},
    {"!=", 3, [](double a, double b) -> double { return a != b; }},
    {"<=", 3, [](double a, double b) -> double { return a <= b; }},
    {">=", 3, [](double a, double b) -> double { return a >= b; }},
    {"<", 3, [](double a, double b) -> double { return a < b; }},
    {">", 3, [](double a, double b) -> double { return a > b; }},
    {"+", 4, [](double a, double b) { return a + b; }},
    {"-", 4, [](double a, double b) { return a - b; }},
    {"//", 5, [](double a, double b) { return std::floor(a / b); }},
    {"/", 5, [](double a, double b) { return a / b; }},
    {"*", 5, [](double a, double b) { return a * b; }},
    {"%", 5, [](double a, double b) { return a - b * std::floor(a / b); }},
    {"^", kPowerPrecedence, [](double a, double b) { return std::pow(a, b); }},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
// An underscore is not included, so it ends a name.
bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

Expression constant(Value value) {
  return [value = std::move(value)](const Locals&) { return value; };
}

// The innermost local of that name wins. A name that is no local is called as a global without
// arguments, which is how a definition without parameters is used.
Expression variable(std::string name) {
  return [name = std::move(name)](const Locals& scope) {
    for (const Locals* local = &scope; local; local = local->outer)
      if (local->name == name) return local->value;
    return scope.globals.call(name, {});
  };
}

// Only the chosen branch is worked out, so that a definition may use itself.
Expression choice(std::vector<Expression> parts) {
  if (parts.size() != 3) throw ExpressionError("if takes a condition and two values");
  return [parts = std::move(parts)](const Locals& scope) {
    return parts[toNumber(parts[0](scope)) != 0 ? 1 : 2](scope);
  };
}

// The built-in is looked up once, while parsing, and comes before a global of the same name. Its
// count is checked here because its function does not check it.
Expression call(std::string name, std::vector<Expression> arguments) {
  const Builtin* builtin = findBuiltin(name);
  if (builtin && (arguments.size() < builtin->fewestArguments || arguments.size() > builtin->mostArguments))
    throw ExpressionError(fmt::format("{} cannot take {} arguments", name, arguments.size()));
  return [builtin, name = std::move(name), arguments = std::move(arguments)](const Locals& scope) {
    std::vector<Value> values;
    values.reserve(arguments.size());
    // Arguments are worked out in the caller's scope, from left to right, before the call.
    for (const Expression& argument : arguments) values.push_back(argument(scope));
    return builtin ? builtin->apply(values) : scope.globals.call(name, values);
  };
}

Expression member(Expression row, std::string column) {
  return [row = std::move(row), column = std::move(column)](const Locals& scope) {
    // The value is kept in a variable because get_if returns a pointer into it.
    const Value value = row(scope);
    const auto* record = std::get_if<const Record*>(&value);
    if (!record) throw ExpressionError(fmt::format("only a row has a column {}", column));
    return cellOf(**record, column);
  };
}

}  // namespace

// Drops leading blanks from m_rest itself, so code that has just called this or atEnd may look at
// m_rest directly. Only spaces are skipped, not tabs.
std::string_view LineParser::rest() {
  m_rest.remove_prefix(std::min(m_rest.find_first_not_of(' '), m_rest.size()));
  return m_rest;
}

// Consumes the token only if it matches. A token that ends in a letter or digit must also end
// there in the text, so "or" is not taken from "order".
bool LineParser::take(std::string_view token) {
  if (!rest().starts_with(token)) return false;
  const std::string_view after = m_rest.substr(token.size());
  if (isNameCharacter(token.back()) && !after.empty() && isNameCharacter(after.front())) return false;
  m_rest = after;
  return true;
}

void LineParser::expect(std::string_view token) {
  if (!take(token)) fail(fmt::format("'{}'", token));
}

bool LineParser::atEnd() { return rest().empty(); }

void LineParser::expectEnd() {
  if (!atEnd()) fail("the end of the line");
}

std::string LineParser::name() {
  const std::string_view text = rest();
  std::string word(text.begin(), std::ranges::find_if_not(text, isNameCharacter));
  // A name may contain digits but not begin with one, which lets operand tell numbers from names
  // by the first character.
  if (word.empty() || isDigit(word.front())) fail("a name");
  m_rest.remove_prefix(word.size());
  return word;
}

Expression LineParser::expression() { return binary(1); }

// Parses operators of at least this precedence. In 1 + 2 * 3 the right side of "+" is parsed from
// 5 up and takes 2 * 3 whole, which gives 7.
Expression LineParser::binary(int precedence) {
  Expression left = operand();
  while (true) {
    // The precedence has to be tested first, because take consumes the token when it matches. An
    // operator that binds too loosely stays in the text for an outer call.
    const Operator* found = std::ranges::find_if(
        kOperators, [&](const Operator& op) { return op.precedence >= precedence && take(op.token); });
    if (found == std::end(kOperators)) return left;
    // One level higher on the right groups equal operators from the left: 10 - 4 - 3 is 3, and 2 ^
    // 3 ^ 2 is 64.
    left = [found, left = std::move(left),
            right = binary(found->precedence + 1)](const Locals& scope) -> Value {
      return found->apply(toNumber(left(scope)), toNumber(right(scope)));
    };
  }
}

Expression LineParser::operand() {
  if (take("-"))
    return [inner = binary(kPowerPrecedence)](const Locals& scope) -> Value {
      return 0 - toNumber(inner(scope));
    };
  if (take("\"")) return text();
  if (take("(")) {
    Expression inner = expression();
    expect(")");
    return inner;
  }
  // Besides catching a missing value, this drops blanks, so that m_rest.front() exists and begins
  // the operand.
  if (atEnd()) fail("a value");
  if (isDigit(m_rest.front())) return number();

  // Columns can be chained, as in a.b.c. Two dots are left alone, so that a range after a name
  // remains for the caller.
  Expression value = nameOrCall();
  while (!rest().starts_with("..") && take(".")) value = member(std::move(value), name());
  return value;
}

Expression LineParser::number() {
  // "1..8" is a range, not the number "1." and a dot.
  const std::string_view digits = m_rest.substr(0, m_rest.find(".."));
  double value = 0;
  // from_chars reports where the number stopped, and just that much is consumed. It also reads
  // exponents, so 1e3 is 1000.
  m_rest.remove_prefix(std::from_chars(digits.data(), digits.data() + digits.size(), value).ptr -
                       digits.data());
  return constant(value);
}

// The rest of a quoted text, in which [expressions] stand for their values.
Expression LineParser::text() {
  // "Lv [n + 1]!" becomes the pieces "Lv ", n + 1 and "!". Blanks in the text survive because take
  // only drops those in front of a token, and each token here is already at the front.
  std::vector<Expression> pieces;
  while (true) {
    const std::size_t stop = m_rest.find_first_of("\"[");
    if (stop == std::string_view::npos) throw ExpressionError("a text is not closed");
    pieces.push_back(constant(std::string(m_rest.substr(0, stop))));
    m_rest.remove_prefix(stop);
    if (take("\"")) break;
    expect("[");
    // A full expression, so it may hold a quoted text of its own, whose quotes do not end this
    // one.
    pieces.push_back(expression());
    expect("]");
  }
  return [pieces = std::move(pieces)](const Locals& scope) -> Value {
    std::string joined;
    for (const Expression& piece : pieces) joined += toText(piece(scope));
    return joined;
  };
}

Expression LineParser::nameOrCall() {
  std::string word = name();
  if (!take("(")) return variable(std::move(word));
  std::vector<Expression> arguments;
  // At least one argument is required, so "f()" fails with "expected a value"; without arguments
  // the bare name is used.
  do arguments.push_back(expression());
  while (take(","));
  expect(")");
  // "if" must not go through call, which works out every argument first.
  return word == "if" ? choice(std::move(arguments)) : call(std::move(word), std::move(arguments));
}

// Always throws, and callers rely on that: operand reads m_rest.front() right after its check. For
// "(1 2" the message is "expected ')' before '2'".
void LineParser::fail(std::string_view wanted) {
  throw ExpressionError(atEnd() ? fmt::format("expected {}", wanted)
                                : fmt::format("expected {} before '{}'", wanted, m_rest));
}

}  // namespace dusk::bake
