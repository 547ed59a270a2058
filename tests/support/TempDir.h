#pragma once

#include <filesystem>

#include "pilot/ScratchDir.h"

namespace dusk::test {

using TempDir = pilot::ScratchDir;

// The folder of the programs of this build.
std::filesystem::path binDir();

// The baked content of this build: it holds src/json/ and res/.
std::filesystem::path contentDir();

}  // namespace dusk::test
