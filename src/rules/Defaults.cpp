/*
 * Derives the default folders from the environment and the program's own location.
 */
#include "rules/Defaults.h"

#include <cstdlib>

namespace dusk {

namespace fs = std::filesystem;

fs::path defaultDataDir() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "duskline";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/duskline";
}

fs::path contentBesideProgram() {
  std::error_code ignored;
  // A program at /opt/game/bin/app gives /opt/game/content; if the link cannot be read, the
  // relative path "content" remains.
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

}  // namespace dusk
