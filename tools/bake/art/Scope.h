#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dusk::bake {

// The variables that a piece of a drawing can see. Faults in a text are thrown as std::invalid_argument, for
// the caller to add the place.
class Scope {
 public:
  void set(std::string_view name, std::string value);
  void set(std::string_view name, double value);
  // Null when there is no such variable.
  const std::string* find(std::string_view name) const;

  // Replaces each {name} by that variable and each {formula} by its value.
  std::string substitute(std::string_view text) const;
  // Substitutes, then reads "a;b;c" as keyframes spread evenly over the variable t, from 0 to 1.
  std::string evaluate(std::string_view text) const;

 private:
  std::vector<std::pair<std::string, std::string>> m_variables;
};

// Short and without an exponent: 2.5, 15.
std::string numberText(double value);
std::vector<std::string> words(std::string_view text);
// Throws if a word is not a number.
std::vector<double> numbers(std::string_view text);

}  // namespace dusk::bake
