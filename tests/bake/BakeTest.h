#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/pipeline/Baker.h"
#include "bake/pipeline/Files.h"
#include "support/TempDir.h"

namespace dusk::test {

// A content folder and an output folder of the test's own, baked by the kinds that it lists.
class BakeTest : public testing::Test {
 protected:
  std::filesystem::path source() const { return m_dir.path() / "content"; }
  std::filesystem::path out() const { return m_dir.path() / "out"; }

  void put(const std::string& path, const std::string& text) const { bake::writeFile(source() / path, text); }
  std::string output(const std::string& path) const { return bake::readFile(out() / path); }
  bake::BakeReport run(unsigned threads = 2) const {
    return bake::bakeContent(m_kinds, {source(), out(), threads});
  }

  // Every baked file with its bytes.
  std::map<std::string, std::string> outputs() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(out())) {
      const std::string path = entry.path().lexically_relative(out());
      if (entry.is_regular_file() && path != ".manifest") files[path] = output(path);
    }
    return files;
  }

  std::vector<bake::Kind> m_kinds;

 private:
  TempDir m_dir;
};

}  // namespace dusk::test
