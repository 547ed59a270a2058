#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dusk::pilot {

// Thrown by a command that cannot be understood or carried out. Its text becomes the answer's "error".
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something to look for on the screen: a text, which is written in double quotes, or else a node's name.
struct Target {
  std::string pattern;
  bool isText = false;

  std::string describe() const { return isText ? '"' + pattern + '"' : pattern; }
};

// The words of a command line, taken from the left. Each taker throws a Failure that names `what` was
// expected.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool empty() const { return m_rest.empty(); }
  bool nextIsNumber() const;
  // Takes the next word if it is that option.
  bool flag(std::string_view option);

  std::string word(std::string_view what) { return target(what).pattern; }
  Target target(std::string_view what);
  double number(std::string_view what);
  int integer(std::string_view what);
  // A duration, which may not be negative; `fallback` at the end of the line.
  double seconds(std::optional<double> fallback = {});
  // All that is left, without the quotes if it stands in some.
  std::string rest(std::string_view what);
  // Fails if anything is left. A command calls this before it acts.
  void end() const;

 private:
  void skip(std::size_t count);

  std::string_view m_rest;
};

}  // namespace dusk::pilot
