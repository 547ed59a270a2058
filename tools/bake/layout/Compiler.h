#pragma once

#include <string>

#include "bake/pipeline/Job.h"
#include "engine/layout/LayoutSpec.h"

namespace dusk::bake::layout {

// Compiles one layout source with the shared styles and pieces. Any fault is a SourceError.
LayoutSpec compileLayout(Job& job, const std::string& source);

}  // namespace dusk::bake::layout
