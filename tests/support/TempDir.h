#pragma once

#include <filesystem>

namespace dusk::test {

// A fresh, empty folder that is deleted with this object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// The folder of the programs of this build.
std::filesystem::path binDir();

// The baked content of this build: it holds src/json/ and res/.
std::filesystem::path contentDir();

}  // namespace dusk::test
