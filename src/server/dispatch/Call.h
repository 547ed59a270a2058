#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <random>

#include "rules/tables/JsonMgr.h"
#include "server/dispatch/Refusal.h"
#include "server/dispatch/Tokens.h"
#include "server/model/Player.h"
#include "server/storage/Records.h"
#include "server/world/Calendar.h"

namespace dusk::server {

// All that a handler works with while it answers one command, inside that command's transaction.
class Call {
 public:
  Call(const JsonMgr& allTables, Store& database, const SecretHash& secretHash, std::mt19937_64& random,
       std::int64_t time, int worldId)
      : tables(allTables),
        store(database),
        hashSecret(secretHash),
        now(time),
        world(worldId),
        m_random(random),
        m_records(database) {}

  const JsonMgr& tables;
  Store& store;
  const SecretHash& hashSecret;  // the slow salted hash of the accounts' secrets
  const std::int64_t now;        // Unix time
  const int world;               // the id of the entry in the server list
  std::string token;             // the request's token, which the login commands look at themselves
  std::int64_t wallTime = 0;     // Unix time on the real clock, for what the game's clock must not age

  // The game's clock at `now`: days, weeks, months and seasons.
  Calendar calendar() const { return Calendar(now); }

  // The sender. Commands that need no token have none until they call `actAs`.
  Player player() { return player(uid()); }
  Player player(int uid) { return {m_records.get<Character>(uid), tables, now}; }
  int uid() const {
    require(m_uid != 0, ErrorCode::SessionInvalid);
    return m_uid;
  }
  void actAs(int uid) { m_uid = uid; }

  // The sender's record of a feature; see Records.
  template <class T>
  T& record() {
    return m_records.get<T>(uid());
  }
  Records& records() { return m_records; }
  // A record that the whole world shares, such as its armies.
  template <class T>
  T& town() {
    return m_records.ofWorld<T>(world);
  }

  // A whole number from `low` to `high`, both included.
  int roll(int low, int high) { return std::uniform_int_distribution(low, std::max(low, high))(m_random); }

  // What the command's slow work before its turn gave (`Handlers::Entry::ahead`), or null.
  template <class T>
  const T* ahead() const {
    return m_ahead ? std::any_cast<T>(m_ahead) : nullptr;
  }
  void setAhead(const std::any* ahead) { m_ahead = ahead; }

 private:
  const std::any* m_ahead = nullptr;
  std::mt19937_64& m_random;
  Records m_records;
  int m_uid = 0;
};

// A look at the store under the lock that the commands take in turn, in a transaction of its own that
// changes nothing.
using Peek = std::function<void(const std::function<void(Call&)>& look)>;

}  // namespace dusk::server
