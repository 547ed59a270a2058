#include "support/TempDir.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace dusk::test {

TempDir::TempDir() {
  std::string pattern = std::filesystem::temp_directory_path() / "duskline-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  m_path = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path binDir() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

std::filesystem::path contentDir() { return binDir().parent_path() / "content"; }

}  // namespace dusk::test
