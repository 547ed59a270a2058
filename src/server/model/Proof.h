#pragma once

#include <cstdint>
#include <string>

#include "server/dispatch/Call.h"

namespace dusk::server {

class Store;

// How an account shows that it is its own: a secret that the server knows only by its slow salted hash. A
// right secret earns a ticket, which the client carries as its token into the entry of a world; the token of
// that entry lasts while it is used at least once a day.
namespace proof {

inline constexpr std::int64_t kTokenLifetime = 24 * 60 * 60;
inline constexpr std::size_t kShortestSecret = 6;
inline constexpr std::size_t kLongestSecret = 128;

// A secret hashed with a salt.
struct Hashed {
  std::string salt;
  std::string hash;    // empty when nothing was hashed
  bool fresh = false;  // a new salt, for an account that had no secret
};

// The slow half of `check`, which needs no lock and is done before the login's turn, so that other commands
// do not wait for it: the secret hashed with the account's salt as `peek` finds it, or with a new salt for
// an account that has none. Nothing is hashed where `check` would refuse without hashing.
Hashed hashAhead(const Peek& peek, const std::string& account, const std::string& secret);

// A new salt, and the secret hashed with it.
Hashed hashAfresh(const SecretHash& hash, const std::string& secret);

// Answers a ticket if `secret` is the account's, and gives an account that has no secret yet this one.
// Refuses a wrong secret, and every attempt for a while after one, for longer after each failure in a row.
// It uses the hash of `ahead` where that was made with the account's salt as it is now, and hashes itself
// only where the account has changed since.
std::string check(Call& call, const std::string& account, const std::string& secret,
                  const Hashed* ahead = nullptr);

// Whether `token` is the account's ticket or the live token of one of its characters.
bool admits(Call& call, const std::string& account, const std::string& token);

// Makes that hash the account's secret, whatever it had: for the game that starts its own server.
void enroll(Store& store, const std::string& account, const Hashed& hashed);

}  // namespace proof
}  // namespace dusk::server
