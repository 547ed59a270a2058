#pragma once

#include <string>
#include <vector>

#include "bake/rig/Figure.h"

namespace dusk::bake {

class Job;

// The figures that a .rig source defines, in order. What it takes in with `use` serves only to build on.
// docs/content.md describes the language.
std::vector<Figure> readFigures(Job& job, const std::string& source);

}  // namespace dusk::bake
