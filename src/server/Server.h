#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rules/Defaults.h"

namespace dusk::server {

class Call;
class Dispatcher;
class HttpListener;

struct ServerOptions {
  std::filesystem::path dataDir;    // holds the database; made if absent
  std::filesystem::path tablesDir;  // the baked src/json
  std::string listen = "127.0.0.1";
  int port = 0;  // 0 takes a free one
  std::string signKey{kDefaultSignKey};
  std::function<std::int64_t()> now;  // Unix time, called on the server's thread; the system's if empty
  // The real time, which no setting of the game's clock moves: tokens and login delays run on it.
  std::function<std::int64_t()> wallClock;
  std::optional<std::uint64_t> seed;  // of drops and draws, never of tokens
};

// The game server: it keeps the accounts and answers commands over HTTP on a thread of its own, from its
// construction to its destruction. The constructor throws, with a line fit for the player, if it cannot
// start.
class Server {
 public:
  explicit Server(const ServerOptions& options);
  ~Server();

  int port() const;
  // The address that the client appends its requests to; it ends in "/api/".
  std::string url() const;

  // For tools and tests: changes an account's character as a command would, and creates it if need be.
  void edit(const std::string& account, const std::function<void(Call&)>& change, int world = 1);
  // Makes `secret` the proof of an account, whatever it was: for the game that starts its own server.
  void enroll(const std::string& account, const std::string& secret);

 private:
  std::string m_host;
  std::unique_ptr<Dispatcher> m_dispatcher;
  std::unique_ptr<HttpListener> m_listener;
};

}  // namespace dusk::server
