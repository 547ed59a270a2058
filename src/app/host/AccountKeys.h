#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/KeyValueFile.h"

namespace dusk {

// The secrets with which the host proves accounts to servers, in a file of the data folder that only its
// owner may read. The game's own server gets a random secret for each account, so that nobody types one; a
// password for another server is kept only if the player asked for it.
class AccountKeys {
 public:
  explicit AccountKeys(const std::filesystem::path& dataDir);

  // The kept secret of an account on the server at `server` ("" for the game's own), or "".
  std::string find(const std::string& server, const std::string& account) const;
  void keep(const std::string& server, const std::string& account, const std::string& secret);
  void forget(const std::string& server, const std::string& account);

  // The account's secret on the game's own server: the kept one, or a new one that is kept at once.
  std::string own(const std::string& account);

 private:
  KeyValueFile m_file;
};

}  // namespace dusk
