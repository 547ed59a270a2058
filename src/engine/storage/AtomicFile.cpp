/*
 * Reads whole files and replaces them in one step. New text goes to a uniquely named temporary
 * file in the target's own folder, is forced to disk and is then renamed over the target. If a
 * step fails before the rename, an exception leaves the function and the destructor of the
 * temporary file deletes the partial copy.
 */
#include "engine/storage/AtomicFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace dusk {
namespace {

// A file beside `target` that only its owner can read. It is deleted unless it takes the target's place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target)
      : m_target(target.string()), m_path(m_target + ".XXXXXX"), m_descriptor(mkstemp(m_path.data())) {
    check(m_descriptor >= 0);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    close(m_descriptor);
    if (!m_committed) unlink(m_path.c_str());
  }

  // mkstemp creates the file with access for the owner alone, so OwnerOnly needs no call. This
  // widens it to 0644, and fchmod ignores the umask.
  void share() { check(fchmod(m_descriptor, S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH) == 0); }

  void append(std::string_view text) {
    // write() may take only part of the text, so the loop drops what was taken and goes on with
    // the rest.
    while (!text.empty()) {
      const ssize_t written = write(m_descriptor, text.data(), text.size());
      if (written < 0 && errno == EINTR) continue;
      check(written >= 0);
      text.remove_prefix(static_cast<size_t>(written));
    }
  }

  void commit() {
    // The data must reach the disk before the rename; otherwise a power failure could leave the
    // target's name on an incomplete file.
    check(fsync(m_descriptor) == 0);
    check(rename(m_path.c_str(), m_target.c_str()) == 0);
    m_committed = true;
  }

 private:
  void check(bool succeeded) const {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), "cannot write " + m_target);
  }

  std::string m_target;
  // Must stay declared before the descriptor: mkstemp fills in this name while the descriptor is
  // being initialised.
  std::string m_path;
  int m_descriptor;
  bool m_committed = false;
};

}  // namespace

std::optional<std::string> readWholeFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view text, FileAccess access) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  TemporaryFile file(path);
  if (access == FileAccess::Shared) file.share();
  file.append(text);
  file.commit();
}

}  // namespace dusk
