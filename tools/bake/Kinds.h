#pragma once

#include <vector>

#include "bake/pipeline/Baker.h"

namespace dusk::bake {

// Every kind of source that content/ holds.
std::vector<Kind> allKinds();

}  // namespace dusk::bake
