/*
 * Finds the build's folders through Linux's link to the running program, whatever the working
 * directory.
 */
#include "support/TempDir.h"

namespace dusk::test {

std::filesystem::path binDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path contentDir() { return binDir().parent_path() / "content"; }

}  // namespace dusk::test
