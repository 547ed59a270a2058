#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "rules/Defaults.h"
#include "server/dispatch/Tokens.h"

namespace dusk::server {

class Call;
class Dispatcher;
class HttpListener;
class VoiceService;

inline constexpr std::uint64_t kDefaultTownSeed = 20250308;

struct ServerOptions {
  std::filesystem::path dataDir;    // holds the database; made if absent
  std::filesystem::path tablesDir;  // the baked src/json
  std::string listen = "127.0.0.1";
  int port = 0;  // 0 takes a free one
  // Threads that serve the connections, and as many that run the commands; 0 is one a core. Each thread
  // keeps memory of its own, so a server for one player runs few.
  unsigned threads = 0;
  std::string signKey{kDefaultSignKey};
  // Signs the payment provider's notices; the server credits no payment without one.
  std::string providerKey;
  std::function<std::int64_t()> now;  // Unix time, called on the server's thread; the system's if empty
  // The real time, which no setting of the game's clock moves: tokens and login delays run on it.
  std::function<std::int64_t()> wallClock;
  std::optional<std::uint64_t> seed;          // of drops and draws, never of tokens
  std::uint64_t townSeed = kDefaultTownSeed;  // of the other players: who they are and what they do
  std::optional<std::int64_t> clock;          // the game's time at the start, from which the clock runs on
  // The slow salted hash of the accounts' secrets; `slowHash` if empty. A test wraps it to watch a login.
  SecretHash hashSecret;
};

// The game server: it keeps the accounts and answers commands over HTTP on a thread of its own, from its
// construction to its destruction. Beside the commands it carries the players' chat and voice. The
// constructor throws, with a line fit for the player, if it cannot start.
class Server {
 public:
  explicit Server(const ServerOptions& options);
  ~Server();

  int port() const;
  // The address that the client appends its requests to; it ends in "/api/".
  std::string url() const;

  // The server's clock, which can be set or moved while it runs. It never ages anything twice: what was
  // used up in a period stays used up when the clock goes back into it.
  struct Clock;
  std::int64_t now() const;
  void setClock(std::int64_t time);
  void moveClock(std::int64_t seconds);

  // For tools and tests: changes an account's character as a command would, and creates it if need be.
  void edit(const std::string& account, const std::function<void(Call&)>& change, int world = 1);
  // For tests: lets the other players act, on the caller's thread, until the town has caught up with the
  // clock, so that what they do by now is done on return.
  void settleTown();
  // Makes `secret` the proof of an account, whatever it was: for the game that starts its own server.
  void enroll(const std::string& account, const std::string& secret);

 private:
  std::string m_host;
  std::shared_ptr<Clock> m_clock;  // before the dispatcher, which reads it
  std::unique_ptr<Dispatcher> m_dispatcher;
  std::unique_ptr<VoiceService> m_voice;
  std::unique_ptr<HttpListener> m_listener;
  std::jthread m_town;  // lets the other players act while the server runs
};

}  // namespace dusk::server
