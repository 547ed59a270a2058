#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace dusk {

// Where the baked content lies, and which of the assets that were asked for are not there.
class ContentPaths {
 public:
  static ContentPaths& getInstance();

  // The content folder of the build that the running program belongs to.
  static std::filesystem::path besideProgram();

  void setRoot(std::filesystem::path root) { m_root = std::move(root); }
  const std::filesystem::path& root() const { return m_root; }

  // The file of an asset such as "resource/image/a.png", looked for under res/ and then under the root.
  // A name that would leave the content folder finds nothing.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  // The bytes of an asset; one that is not there is reported as missing.
  std::optional<std::string> read(std::string_view name);

  // The asset's name of a file that lies in the content folder, or else the file's path.
  std::string nameOf(const std::filesystem::path& file) const;

  // Logs it once; says whether it was new.
  bool reportMissing(std::string_view name);
  const std::set<std::string, std::less<>>& missing() const { return m_missing; }
  void forgetMissing() { m_missing.clear(); }

 private:
  std::filesystem::path m_root = besideProgram();
  std::set<std::string, std::less<>> m_missing;
};

// Logs an asset that is not there, once. The game goes on; tests fail on it.
void reportMissingAsset(std::string_view name);
// Whether an asset is there. One that is not is not reported as missing.
bool assetExists(std::string_view name);

}  // namespace dusk
