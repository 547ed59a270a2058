#include "server/model/Proof.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "server/dispatch/Call.h"
#include "server/dispatch/Tokens.h"
#include "server/storage/Store.h"

namespace dusk::server::proof {
namespace {

constexpr int kLongestWait = 5 * 60;  // seconds; so the owner is never shut out for long

bool sameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// One second after the first failure, doubling with each after it.
std::int64_t waitAfter(int failures) {
  return std::min<std::int64_t>(std::int64_t{1} << std::min(failures - 1, 20), kLongestWait);
}

std::string ticketFor(Call& call, const std::string& account) {
  std::string ticket = newToken();
  call.store.setTicket(account, digest(ticket), call.wallTime + kTokenLifetime);
  return ticket;
}

}  // namespace

std::string check(Call& call, const std::string& account, const std::string& secret) {
  const auto known = call.store.credential(account);
  if (!known) {
    require(secret.size() >= kShortestSecret && secret.size() <= kLongestSecret, ErrorCode::SecretTooShort);
    enroll(call.store, account, secret);
    return ticketFor(call, account);
  }
  if (call.wallTime < known->retryAfter) throw Refusal{ErrorCode::LoginTooSoon};
  if (secret.size() > kLongestSecret || !sameText(slowHash(secret, known->salt), known->hash)) {
    const int failures = known->failures + 1;
    call.store.setLoginFailures(account, failures, call.wallTime + waitAfter(failures));
    throw Refusal{.code = ErrorCode::WrongProof, .keepsChanges = true};
  }
  if (known->failures > 0) call.store.setLoginFailures(account, 0, 0);
  return ticketFor(call, account);
}

bool admits(Call& call, const std::string& account, const std::string& token) {
  if (token.empty()) return false;
  const std::string hash = digest(token);
  return call.store.hasTicket(account, hash, call.wallTime) ||
         call.store.hasLiveToken(account, hash, call.wallTime, kTokenLifetime);
}

void enroll(Store& store, const std::string& account, const std::string& secret) {
  const std::string salt = newToken();
  store.setCredential(account, salt, slowHash(secret, salt));
}

}  // namespace dusk::server::proof
