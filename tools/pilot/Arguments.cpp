/*
 * Reads a command line from left to right through m_rest, a view of what is not yet taken. Taking
 * a word also removes the blanks after it, through skip(), so m_rest either starts at a word or is
 * empty. The view does not own its text, so the line must outlive the Arguments object.
 */
#include "pilot/Arguments.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

namespace dusk::pilot {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
// Any number up to this is safe as an int and as a coordinate.
constexpr double kLargest = 2e9;

std::string_view firstWord(std::string_view text) { return text.substr(0, text.find_first_of(kBlanks)); }

std::optional<double> parseNumber(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole word must be a number, so 12px is refused. The negated comparison also refuses NaN,
  // for which every such comparison is false.
  if (error != std::errc() || end != text.data() + text.size() || !(std::abs(value) <= kLargest))
    return std::nullopt;
  return value;
}

[[noreturn]] void expected(std::string_view what) { throw Failure(fmt::format("expected {}", what)); }

}  // namespace

// For a line of blanks the search gives npos, and adding one wraps to 0, which leaves an empty
// view.
Arguments::Arguments(std::string_view line) : m_rest(line.substr(0, line.find_last_not_of(kBlanks) + 1)) {
  skip(0);
}

void Arguments::skip(std::size_t count) {
  m_rest.remove_prefix(std::min(m_rest.find_first_not_of(kBlanks, count), m_rest.size()));
}

bool Arguments::nextIsNumber() const { return parseNumber(firstWord(m_rest)).has_value(); }

bool Arguments::flag(std::string_view option) {
  if (firstWord(m_rest) != option) return false;
  skip(option.size());
  return true;
}

Target Arguments::target(std::string_view what) {
  if (empty()) expected(what);
  if (!m_rest.starts_with('"')) {
    const std::string name(firstWord(m_rest));
    skip(name.size());
    return {name};
  }
  const std::size_t close = m_rest.find('"', 1);
  if (close == m_rest.npos) expected("a closing quote");
  const std::string text(m_rest.substr(1, close - 1));
  // For "Go on" 3 the closing quote is at 6, so skipping 7 and the blank leaves 3.
  skip(close + 1);
  return {text, true};
}

double Arguments::number(std::string_view what) {
  const auto value = parseNumber(word(what));
  if (!value) expected(what);
  return *value;
}

int Arguments::integer(std::string_view what) {
  const double value = number(what);
  if (value != std::floor(value)) expected(what);
  return static_cast<int>(value);
}

double Arguments::seconds(std::optional<double> fallback) {
  constexpr int kLongest = 24 * 60 * 60;
  if (empty() && fallback) return *fallback;
  const std::string what = fmt::format("seconds from 0 to {}", kLongest);
  const double value = number(what);
  if (value < 0 || value > kLongest) expected(what);
  return value;
}

std::string Arguments::rest(std::string_view what) {
  if (empty()) expected(what);
  const std::string_view text = std::exchange(m_rest, {});
  // A lone quote mark both starts and ends the text, and without the size check the length below
  // would wrap around.
  const bool quoted = text.size() > 1 && text.starts_with('"') && text.ends_with('"');
  return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

void Arguments::end() const {
  if (!empty()) throw Failure(fmt::format("did not expect {}", m_rest));
}

}  // namespace dusk::pilot
