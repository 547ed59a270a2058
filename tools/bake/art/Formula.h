#pragma once

#include <string_view>

namespace dusk::bake {

class Scope;

// The value of a formula in a drawing; docs/content.md lists its operators and functions. Throws
// std::invalid_argument when it is malformed or names something unknown.
double calculate(std::string_view formula, const Scope& scope);

}  // namespace dusk::bake
