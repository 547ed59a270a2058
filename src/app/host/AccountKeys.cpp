/*
 * Keeps account secrets in a key-value file, one entry for each pair of server and account.
 * Changes are flushed at once, so a secret that has been handed out is still there on the next
 * run. An empty string means that nothing is kept, which own relies on to decide whether to make a
 * secret.
 */
#include "app/host/AccountKeys.h"

#include <fmt/format.h>

#include <random>

namespace dusk {
namespace {

constexpr const char* kFileName = "account-keys";
constexpr int kSecretWords = 4;  // of 32 bits each

// The game's own server has no lasting address to use, so it goes by "own": account "ann" there is
// stored under "own ann".
std::string keyOf(const std::string& server, const std::string& account) {
  return fmt::format("{} {}", server.empty() ? "own" : server, account);
}

std::string randomSecret() {
  std::random_device source;
  std::string secret;
  for (int word = 0; word < kSecretWords; ++word) secret += fmt::format("{:08x}", source());
  return secret;
}

}  // namespace

AccountKeys::AccountKeys(const std::filesystem::path& dataDir)
    : m_file(dataDir / kFileName, FileAccess::OwnerOnly) {}

std::string AccountKeys::find(const std::string& server, const std::string& account) const {
  return m_file.getString(keyOf(server, account));
}

void AccountKeys::keep(const std::string& server, const std::string& account, const std::string& secret) {
  m_file.setString(keyOf(server, account), secret);
  m_file.flush();
}

void AccountKeys::forget(const std::string& server, const std::string& account) {
  // Nothing is written when there is nothing to forget.
  if (!m_file.contains(keyOf(server, account))) return;
  m_file.remove(keyOf(server, account));
  m_file.flush();
}

std::string AccountKeys::own(const std::string& account) {
  std::string secret = find("", account);
  if (secret.empty()) {
    secret = randomSecret();
    // Kept before it is returned, so that later calls give the same secret and the account stays
    // reachable.
    keep("", account, secret);
  }
  return secret;
}

}  // namespace dusk
