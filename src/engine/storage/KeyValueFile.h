#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/storage/AtomicFile.h"

namespace dusk {

// Named values kept in one small JSON file. It is read once; changes stay in memory until flush().
// A missing or damaged file reads as empty.
class KeyValueFile {
 public:
  explicit KeyValueFile(std::filesystem::path path, FileAccess access = FileAccess::Shared);

  bool contains(std::string_view key) const;
  // "" and 0 stand for an absent key.
  std::string getString(std::string_view key) const;
  int getInteger(std::string_view key) const;

  void setString(std::string_view key, std::string value);
  void setInteger(std::string_view key, int value);
  void remove(std::string_view key);
  void flush() const;

 private:
  std::filesystem::path m_path;
  FileAccess m_access;
  std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace dusk
