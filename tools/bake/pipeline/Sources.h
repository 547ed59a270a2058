#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/pipeline/Hash.h"

namespace dusk::bake {

// Every file of the content folder, read once, so that a bake sees one state of it. Paths are relative to
// that folder: "art/kit.xml".
class Sources {
 public:
  explicit Sources(const std::filesystem::path& root);

  // Null when there is no such file.
  const std::string* find(const std::string& path) const;
  // Throws a SourceError when there is no such file.
  const std::string& read(const std::string& path) const;
  // The files at any depth under `folder` whose names end in `ending`, sorted.
  std::vector<std::string> list(const std::string& folder, const std::string& ending) const;
  // Changes when any file does.
  Hash hash() const;

 private:
  std::map<std::string, std::string> m_files;
};

}  // namespace dusk::bake
