/*
 * Reads and writes whole files, and throws with the path when that fails.
 */
#include "bake/pipeline/Files.h"

#include <fstream>

#include "engine/storage/AtomicFile.h"

namespace dusk::bake {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::optional<std::string> bytes = readWholeFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  return *std::move(bytes);
}

void writeFile(const fs::path& path, std::string_view bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // Beside the target, so that the rename stays within one folder.
  const fs::path draft = path.string() + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a full disk may show only now; test the stream after it.
  out.close();
  std::error_code error;
  if (out) fs::rename(draft, path, error);
  if (!out || error) {
    // Failing to remove the draft is ignored, as the exception below matters more.
    fs::remove(draft, error);
    throw std::runtime_error("cannot write " + path.string());
  }
}

}  // namespace dusk::bake
