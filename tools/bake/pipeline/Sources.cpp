/*
 * Reads the content folder into a sorted map once, in the constructor, after which look-ups, lists
 * and the hash work from memory alone.
 */
#include "bake/pipeline/Sources.h"

#include "bake/pipeline/Files.h"
#include "bake/pipeline/SourceError.h"

namespace dusk::bake {

namespace fs = std::filesystem;

Sources::Sources(const fs::path& root) {
  if (!fs::is_directory(root)) throw SourceError({root.string()}, "no such folder");
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const bool hidden = entry.path().filename().string().starts_with('.');
    if (!entry.is_regular_file() || hidden) continue;
    m_files[entry.path().lexically_relative(root).generic_string()] = readFile(entry.path());
  }
}

const std::string* Sources::find(const std::string& path) const {
  const auto found = m_files.find(path);
  return found == m_files.end() ? nullptr : &found->second;
}

const std::string& Sources::read(const std::string& path) const {
  if (const std::string* text = find(path)) return *text;
  throw SourceError({path}, "no such source file");
}

std::vector<std::string> Sources::list(const std::string& folder, const std::string& ending) const {
  // The closing slash keeps "art" from also matching "artwork/a.svg"; an empty folder matches
  // every file.
  const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + "/";
  std::vector<std::string> paths;
  for (auto it = m_files.lower_bound(prefix); it != m_files.end() && it->first.starts_with(prefix); ++it) {
    if (it->first.ends_with(ending)) paths.push_back(it->first);
  }
  return paths;
}

Hash Sources::hash() const {
  Hash hash = 0;
  // Paths count as well as texts, so a renamed file changes the hash, and the map's order makes it
  // independent of the order in which the disk lists files.
  for (const auto& [path, text] : m_files) hash = hashOf(text, hashOf(path, hash));
  return hash;
}

}  // namespace dusk::bake
