#pragma once

#include <span>
#include <string_view>

#include "bake/table/Value.h"

namespace dusk::bake {

// A function that every table source may call.
struct Builtin {
  std::string_view name;
  std::size_t fewestArguments;
  std::size_t mostArguments;
  Value (*apply)(std::span<const Value>);
};

// Null when there is none of that name.
const Builtin* findBuiltin(std::string_view name);

}  // namespace dusk::bake
