#pragma once

#include <string>

#include "engine/layout/LayoutSpec.h"

namespace dusk::bake {

class Job;

// Compiles one layout source with the shared styles and pieces. Any fault is a SourceError.
LayoutSpec compileLayout(Job& job, const std::string& source);

}  // namespace dusk::bake
