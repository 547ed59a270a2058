/*
 * Decodes a single Value into a C++ scalar, a set of named entries or a yes to being a record.
 * Each read tries the kinds it accepts in turn and ends in reject, which throws or logs by mode,
 * so a refused value leaves the output as it was. A Reader refers to its value and points to its
 * parent, so both must outlive it; the parents are walked only when a message needs the path.
 */
#include "rules/protocol/wire/Reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "rules/Warn.h"

namespace dusk::wire {
namespace {

// Up to here a double holds every integer.
constexpr double kLargestExactReal = 9007199254740992.0;

// The whole text must be one finite number: "1.5x" and "inf" give nothing, and blanks are not
// trimmed.
std::optional<double> parseReal(std::string_view text) {
  double number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Always true, so that a caller can store and answer in one expression. The cast is unchecked:
// ranges are tested before the call.
template <class Out, class In>
bool store(Out& out, In&& value) {
  out = static_cast<Out>(std::forward<In>(value));
  return true;
}

}  // namespace

bool Reader::read(bool& out) const {
  if (const auto* flag = m_value.as<bool>()) return store(out, *flag);
  if (const auto* number = m_value.as<std::int64_t>(); number && !strict()) return store(out, *number != 0);
  return reject("true or false");
}

// Goes through the 64-bit read to share its conversions: 3000000000 passes there and is rejected
// here.
bool Reader::read(int& out) const {
  std::int64_t wide = 0;
  if (!read(wide)) return false;
  return std::in_range<int>(wide) ? store(out, wide) : reject("a smaller number");
}

bool Reader::read(std::int64_t& out) const {
  if (const auto* integer = m_value.as<std::int64_t>()) return store(out, *integer);
  if (const auto* real = m_value.as<double>(); real && std::abs(*real) <= kLargestExactReal) {
    // Lenient drops the fraction, 2.7 giving 2; strict takes 2.0 but not 2.7.
    if (!strict() || *real == std::trunc(*real)) return store(out, *real);
  }
  if (const auto* text = m_value.as<std::string>(); text && !strict()) {
    if (const auto integer = parseInteger(*text)) return store(out, *integer);
  }
  return reject("an integer");
}

bool Reader::read(double& out) const {
  if (const auto* real = m_value.as<double>()) return store(out, *real);
  if (const auto* integer = m_value.as<std::int64_t>()) return store(out, *integer);
  if (const auto* text = m_value.as<std::string>(); text && !strict()) {
    if (const auto real = parseReal(*text)) return store(out, *real);
  }
  return reject("a number");
}

bool Reader::read(std::string& out) const {
  if (const auto* text = m_value.as<std::string>()) return store(out, *text);
  if (!strict() && (m_value.as<std::int64_t>() || m_value.as<double>())) return store(out, m_value.dump());
  return reject("text");
}

bool Reader::readEntries(Value::Object& out, bool wantArray) const {
  if (const auto* items = m_value.as<Value::Array>(); items && (wantArray || items->empty() || !strict())) {
    // Keys count from the size of `out`, so it must come in empty for them to start at "1".
    for (const Value& item : *items) out.emplace_back(std::to_string(out.size() + 1), item);
    return true;
  }
  if (const auto* members = m_value.as<Value::Object>()) {
    if (!wantArray || members->empty() || !strict()) return store(out, *members);
  }
  return reject(wantArray ? "a list" : "an object");
}

// An empty array passes even when strict, as a record without fields.
bool Reader::expectRecord() const {
  const auto* items = m_value.as<Value::Array>();
  return m_value.as<Value::Object>() || (items && items->empty()) || reject("an object");
}

bool Reader::reject(std::string_view expected) const {
  const std::string problem = fmt::format("{}: expected {}", path(), expected);
  if (strict()) throw Error(problem);
  warnOfData("skipped {}", problem);
  return false;
}

std::string Reader::path() const {
  return m_parent ? fmt::format("{}.{}", m_parent->path(), m_name) : std::string(m_name);
}

// "Id, Num" gives "Id" and leaves ", Num"; the next call gives "Num". Names pair with fields only
// if taken in field order.
std::string_view takeName(std::string_view& names) {
  names.remove_prefix(std::min(names.find_first_not_of(", "), names.size()));
  const std::string_view name = names.substr(0, names.find_first_of(", "));
  names.remove_prefix(name.size());
  return name;
}

}  // namespace dusk::wire
