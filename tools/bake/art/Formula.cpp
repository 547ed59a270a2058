/*
 * Works out the arithmetic formulas of the art sources. The parser computes while it reads,
 * without building a tree: whole() descends through comparison(), sum(), product() and term(), and
 * each level consumes its part from the front of the remaining text. Variables come from the Scope
 * as text and are turned into numbers when used. Any fault is thrown as std::invalid_argument,
 * which Element::blaming() turns into an error with a place.
 */
#include "bake/art/Formula.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "bake/art/Scope.h"

namespace dusk::bake {
namespace {

using Arguments = const std::vector<double>&;

struct Function {
  std::string_view name;
  size_t arity;
  double (*apply)(Arguments);
};

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Looks random, but is the same for the same seed on every machine.
double noise(double seed) {
  // The seed counts in thousandths. Adding 1 keeps seed 0 from giving zero bits, which the
  // multiplications and shifts would leave at zero.
  auto bits = static_cast<std::uint64_t>(std::llround(seed * 1000) + 1) * 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The top 24 bits divided by 2 to the 24th give a value from 0 up to but not including 1.
  return static_cast<double>(bits >> 40) / (1 << 24);
}

// Angles are in degrees. ramp(x, from, to) rises from 0 to 1 between its bounds, which may also
// fall: ramp(12, 20, 10) is -8 / -10 = 0.8.
constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) { return std::sin(a[0] * kRadiansPerDegree); }},
    {"cos", 1, [](Arguments a) { return std::cos(a[0] * kRadiansPerDegree); }},
    {"abs", 1, [](Arguments a) { return std::abs(a[0]); }},
    {"floor", 1, [](Arguments a) { return std::floor(a[0]); }},
    {"sqrt", 1, [](Arguments a) { return std::sqrt(a[0]); }},
    {"min", 2, [](Arguments a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](Arguments a) { return std::max(a[0], a[1]); }},
    {"rand", 1, [](Arguments a) { return noise(a[0]); }},
    {"ramp", 3, [](Arguments a) { return std::clamp((a[0] - a[1]) / (a[2] - a[1]), 0.0, 1.0); }},
};

// The width of a text in the heading font, in font sizes.
double widthInEms(std::string_view text) {
  constexpr double kWide = 0.82, kNarrow = 0.5, kSpace = 0.2;
  double width = 0;
  for (const unsigned char byte : text) {
    // In UTF-8 only the first byte of a longer character is 0xc0 or above, so its later bytes add
    // nothing. "A 夜" is 0.5 + 0.2 + 0.82 = 1.52.
    if (byte < 0x80) width += byte == ' ' ? kSpace : kNarrow;
    if (byte >= 0xc0) width += kWide;
  }
  return width;
}

class Parser {
 public:
  Parser(std::string_view formula, const Scope& scope)
      : m_formula(formula), m_rest(formula), m_scope(scope) {}

  double whole() {
    const double value = comparison();
    // A level stops at the first sign it does not know, so 1<2<3 ends here with "<3" left over.
    if (!m_rest.empty()) fail(fmt::format("unexpected \"{}\"", m_rest));
    if (!std::isfinite(value)) fail("the result is not a number");
    return value;
  }

 private:
  double comparison() {
    const double left = sum();
    // Gives 1 or 0.
    if (take('<')) return left < sum();
    if (take('>')) return left > sum();
    if (take('=')) return left == sum();
    return left;
  }

  double sum() {
    // Looping instead of recursing groups from the left: 10-4-3 is 3, not 9.
    for (double value = product();;) {
      if (take('+')) {
        value += product();
      } else if (take('-')) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = term();;) {
      if (take('*')) {
        value *= term();
      } else if (take('/')) {
        // Division by zero is not caught here; whole() rejects a result that is still infinite or
        // not a number.
        value /= term();
      } else if (take('%')) {
        // The result takes the sign of the left side: -7 % 3 is -1.
        value = std::fmod(value, term());
      } else {
        return value;
      }
    }
  }

  double term() {
    if (take('-')) return -term();
    if (take('(')) return closed(comparison());
    const std::string_view name = identifier();
    if (name.empty()) return number();
    // Without a bracket the name is a variable, so a variable may share its name with a function.
    if (!take('(')) return variableAsNumber(name);
    // Handled apart from the table because it needs the text of a variable, not a number.
    if (name == "em") return closed(widthInEms(variable(identifier())));
    return call(name);
  }

  double call(std::string_view name) {
    const auto* function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) fail(fmt::format("no function \"{}\"", name));
    std::vector<double> arguments{comparison()};
    while (take(',')) arguments.push_back(comparison());
    // The functions index their arguments unchecked, so this has to come before the call.
    if (arguments.size() != function->arity)
      fail(fmt::format("{} takes {} arguments", name, function->arity));
    return closed(function->apply(arguments));
  }

  double number() {
    double value = 0;
    const auto [after, error] = std::from_chars(m_rest.data(), m_rest.data() + m_rest.size(), value);
    if (error != std::errc()) fail("a value is missing");
    m_rest.remove_prefix(after - m_rest.data());
    return value;
  }

  const std::string& variable(std::string_view name) const {
    const std::string* text = m_scope.find(name);
    if (!text) fail(fmt::format("no variable \"{}\"", name));
    return *text;
  }

  double variableAsNumber(std::string_view name) const {
    const auto values = numbers(variable(name));
    if (values.size() != 1) fail(fmt::format("\"{}\" is not one number", name));
    return values[0];
  }

  std::string_view identifier() {
    // Digits may follow a letter but not lead: x2 is a name, while 2x reads as 2 and leaves x
    // over.
    const auto belongs = [&](size_t at) {
      const auto letter = static_cast<unsigned char>(m_rest[at]);
      return std::isalpha(letter) || (at > 0 && std::isdigit(letter));
    };
    size_t length = 0;
    while (length < m_rest.size() && belongs(length)) ++length;
    const std::string_view name = m_rest.substr(0, length);
    m_rest.remove_prefix(length);
    return name;
  }

  // The value is an argument so that the inner expression is read before the bracket is looked
  // for.
  double closed(double value) {
    if (!take(')')) fail("a ) is missing");
    return value;
  }

  // Drops leading spaces even when the sign does not match; number() relies on that, as it skips
  // none itself.
  bool take(char sign) {
    while (m_rest.starts_with(' ')) m_rest.remove_prefix(1);
    if (!m_rest.starts_with(sign)) return false;
    m_rest.remove_prefix(1);
    return true;
  }

  [[noreturn]] void fail(const std::string& reason) const {
    throw std::invalid_argument(fmt::format("{} in {{{}}}", reason, m_formula));
  }

  std::string_view m_formula;
  std::string_view m_rest;
  const Scope& m_scope;
};

}  // namespace

double calculate(std::string_view formula, const Scope& scope) { return Parser(formula, scope).whole(); }

}  // namespace dusk::bake
