/*
 * Turns asset names into files under the content root and back into names, and remembers which
 * names failed to read.
 */
#include "engine/base/ContentPaths.h"

#include "engine/base/Context.h"
#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"

namespace dusk {

namespace fs = std::filesystem;

ContentPaths& ContentPaths::getInstance() { return processContext().get<ContentPaths>(); }

fs::path ContentPaths::besideProgram() {
  std::error_code ignored;
  // The first parent drops the program's name, the second its folder: /a/bin/game gives
  // /a/content. If the link can't be read, the result is the relative path "content".
  return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

std::optional<fs::path> ContentPaths::find(std::string_view name) const {
  const fs::path relative = fs::path(name).lexically_normal();
  // Normalising first brings any climb to the front: "a/../../b" becomes "../b" and is refused,
  // while "a/../b" is just "b".
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return std::nullopt;
  for (const fs::path& candidate : {m_root / "res" / relative, m_root / relative}) {
    if (std::error_code ignored; fs::is_regular_file(candidate, ignored)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> ContentPaths::read(std::string_view name) {
  const auto path = find(name);
  std::optional<std::string> bytes = path ? readWholeFile(*path) : std::nullopt;
  if (!bytes) reportMissing(name);
  return bytes;
}

std::string ContentPaths::nameOf(const fs::path& file) const {
  // res goes first, since its files also lie under the root and would otherwise be named
  // "res/...".
  for (const fs::path& folder : {m_root / "res", m_root}) {
    const fs::path relative = file.lexically_relative(folder);
    if (!relative.empty() && *relative.begin() != "..") return relative.generic_string();
  }
  return file.string();
}

bool ContentPaths::reportMissing(std::string_view name) {
  if (!m_missing.emplace(name).second) return false;
  log::warn("missing asset: {}", name);
  return true;
}

void reportMissingAsset(std::string_view name) { ContentPaths::getInstance().reportMissing(name); }

}  // namespace dusk
