/*
 * Checks account secrets and hands out login tickets. `hashAhead` does the slow hashing early, and
 * `check` then reads the credential afresh and takes that hash only if it still fits. A right
 * secret, or the first one of a new account, ends in `ticketFor`; `admits` later compares digests,
 * since the ticket is stored only as one.
 */
#include "server/model/Proof.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <optional>

#include "server/dispatch/Call.h"
#include "server/dispatch/Tokens.h"
#include "server/storage/Store.h"

namespace dusk::server::proof {
namespace {

constexpr int kLongestWait = 5 * 60;  // seconds; so the owner is never shut out for long

bool sameText(const std::string& a, const std::string& b) {
  // `CRYPTO_memcmp` takes the same time wherever the texts differ, so timing does not tell how
  // much of a hash matched.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

// One second after the first failure, doubling with each after it.
std::int64_t waitAfter(int failures) {
  // Failure 1 waits 1 second, failure 4 waits 8, and failure 10 would wait 512 but gets 300. The
  // bound of 20 keeps the shift in range however many failures there are.
  return std::min<std::int64_t>(std::int64_t{1} << std::min(failures - 1, 20), kLongestWait);
}

std::string ticketFor(Call& call, const std::string& account) {
  std::string ticket = newToken();
  call.store.setTicket(account, digest(ticket), call.wallTime + kTokenLifetime);
  return ticket;
}

bool fitsNewAccount(const std::string& secret) {
  return secret.size() >= kShortestSecret && secret.size() <= kLongestSecret;
}

// The secret hashed with the account's salt: as it was hashed ahead if that was with the same salt.
std::string hashWith(Call& call, const std::string& secret, const std::string& salt, const Hashed* ahead) {
  // A hash made for a new account has a salt of its own, so it cannot answer for an existing one.
  // If the salt has changed since, the secret is hashed again.
  if (ahead && !ahead->fresh && !ahead->hash.empty() && ahead->salt == salt) return ahead->hash;
  return call.hashSecret(secret, salt);
}

}  // namespace

Hashed hashAhead(const Peek& peek, const std::string& account, const std::string& secret) {
  std::optional<std::string> salt;
  bool fresh = false;
  const SecretHash* hash = nullptr;  // the server's, which outlives the look
  peek([&](Call& call) {
    hash = &call.hashSecret;
    const auto known = call.store.credential(account);
    if (!known) {
      fresh = fitsNewAccount(secret);
    } else if (call.wallTime >= known->retryAfter && secret.size() <= kLongestSecret) {
      salt = known->salt;
    }
  });
  // Hashing starts only after `peek` has returned, which is why the salt and the hasher's address
  // were carried out of it.
  if (fresh) return hashAfresh(*hash, secret);
  if (!salt) return {};
  return {.salt = *salt, .hash = (*hash)(secret, *salt)};
}

Hashed hashAfresh(const SecretHash& hash, const std::string& secret) {
  std::string salt = newToken();
  std::string hashed = hash(secret, salt);
  return {.salt = std::move(salt), .hash = std::move(hashed), .fresh = true};
}

std::string check(Call& call, const std::string& account, const std::string& secret, const Hashed* ahead) {
  const auto known = call.store.credential(account);
  if (!known) {
    require(fitsNewAccount(secret), ErrorCode::SecretTooShort);
    const bool hashedAhead = ahead && ahead->fresh && !ahead->hash.empty();
    enroll(call.store, account, hashedAhead ? *ahead : hashAfresh(call.hashSecret, secret));
    return ticketFor(call, account);
  }
  // Comes before the comparison, so during the wait even the right secret is refused, and the
  // attempt does not lengthen the wait.
  if (call.wallTime < known->retryAfter) throw Refusal{ErrorCode::LoginTooSoon};
  if (secret.size() > kLongestSecret || !sameText(hashWith(call, secret, known->salt, ahead), known->hash)) {
    const int failures = known->failures + 1;
    call.store.setLoginFailures(account, failures, call.wallTime + waitAfter(failures));
    // `keepsChanges` is set because the failure count just stored has to outlast the refusal;
    // without it the waits would not grow.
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

void enroll(Store& store, const std::string& account, const Hashed& hashed) {
  store.setCredential(account, hashed.salt, hashed.hash);
}

}  // namespace dusk::server::proof
