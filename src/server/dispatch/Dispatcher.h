#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <mutex>

#include "rules/protocol/Envelope.h"
#include "server/Server.h"
#include "server/dispatch/FairMutex.h"
#include "server/dispatch/Handlers.h"
#include "server/dispatch/RateLimiter.h"
#include "server/storage/Store.h"
#include "server/world/TownLife.h"

namespace dusk::server {

// Turns a request into its reply: checks signature and token, answers a resent request from the store, and
// otherwise runs the command's handler in one transaction. A reply is returned only once that has committed.
class Dispatcher {
 public:
  explicit Dispatcher(const ServerOptions& options);

  // From the request's base64 to the reply's, or nothing if the client has sent too many requests of late.
  // It never throws, and may be called from several threads at once.
  std::optional<std::string> answer(std::string_view payload, std::string_view client);
  // The same for a request from within, which is never turned away.
  std::string answer(std::string_view payload);
  // The payment provider's notice that an order is paid, from base64 to a reply's base64. It never throws.
  std::string settle(std::string_view payload);
  void edit(const std::string& account, int world, const std::function<void(Call&)>& change);
  // Gives an account that secret, replacing any other.
  void enroll(const std::string& account, const std::string& secret);
  // Lets the seeded players of every world act up to the clock, taking the lock for one turn at a time so
  // that requests are not kept waiting. Answers whether the town has caught up with the clock. Two threads
  // that call it take their runs in turn, so that no turn runs twice.
  bool runTown(int mostTurns = 64);
  // Runs the town up to the clock unless it has got there already.
  void catchUpTown();
  // Runs `work` in a transaction of its own, for the services beside the game's commands.
  void visit(const std::function<void(Call&)>& work);

 private:
  bool admits(const RequestEnvelope& request, std::string_view client);
  std::any workAhead(const RequestEnvelope& request, const Handlers::Entry& handler);
  std::string answerChecked(const RequestEnvelope& request, const Handlers::Entry& handler,
                            const std::any& ahead);
  ReplyEnvelope run(const RequestEnvelope& request, const Handlers::Entry& handler, const std::any& ahead);
  void transact(int world, const std::function<void(Call&)>& work);
  void transactAt(int world, std::int64_t time, std::mt19937_64& random,
                  const std::function<void(Call&)>& work);

  FairMutex m_mutex;     // one command at a time: each writes to the database
  std::mutex m_townRun;  // one run of the town at a time, each reading the town's clock before its turns
  std::atomic<std::int64_t> m_townCaughtUpTo{0};  // every world's turns up to this moment have run
  std::string m_signKey;
  std::string m_providerKey;
  std::function<std::int64_t()> m_now;
  std::function<std::int64_t()> m_wallClock;
  SecretHash m_hashSecret;
  std::mt19937_64 m_random;
  JsonMgr m_tables;
  Store m_store;
  Handlers m_handlers;
  TownLife m_town;
  RateLimiter m_accountRate;
  RateLimiter m_addressRate;
};

}  // namespace dusk::server
