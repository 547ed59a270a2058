#pragma once

#include <cstdint>
#include <string>

namespace dusk::server {

class Call;
class Store;

// How an account shows that it is its own: a secret that the server knows only by its slow salted hash. A
// right secret earns a ticket, which the client carries as its token into the entry of a world; the token of
// that entry lasts while it is used at least once a day.
namespace proof {

inline constexpr std::int64_t kTokenLifetime = 24 * 60 * 60;
inline constexpr std::size_t kShortestSecret = 6;
inline constexpr std::size_t kLongestSecret = 128;

// Answers a ticket if `secret` is the account's, and gives an account that has no secret yet this one.
// Refuses a wrong secret, and every attempt for a while after one, for longer after each failure in a row.
std::string check(Call& call, const std::string& account, const std::string& secret);

// Whether `token` is the account's ticket or the live token of one of its characters.
bool admits(Call& call, const std::string& account, const std::string& token);

// Makes `secret` the account's, whatever it had: for the game that starts its own server.
void enroll(Store& store, const std::string& account, const std::string& secret);

}  // namespace proof
}  // namespace dusk::server
