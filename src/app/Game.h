#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/config/Configuration.h"
#include "engine/base/Clock.h"
#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

namespace dusk {

class DesktopHost;
class VoiceBinding;
class Director;
class HttpTransport;

namespace server {
class Server;
}

struct GameOptions {
  // Settings and user defaults go here, and the accounts of the built-in server into "server" under it.
  std::filesystem::path dataDir;
  // The baked content; by default that of the program's own build.
  std::filesystem::path contentDir;
  // Of another server, such as "http://host:9090/api/". Without it the game starts its own.
  std::string serverUrl;
  // The built-in server's clock at the start, from which it runs on; by default the game's own.
  std::optional<std::int64_t> serverClock;
  // The key with which the simulated payment provider signs its notices to the server. Without it, the game
  // makes a fresh one for the server that it starts; another server must be given its own.
  std::string providerKey;
  // Platform, signing key, desktop account and the like.
  BuildSettings build;
  // Chooses the test configuration: debug log and frame statistics.
  bool debug = false;
  // Chat with voice through the voice service beside the game server; without, chat is on the server alone.
  bool voice = true;
  // How long, in real time, the voice chat waits for the service's answer, in place of the game's own
  // time-out: for a game on simulated time, which stands still while a frame waits for an answer.
  std::optional<Seconds> voicePatience;
  // The same for the notice that the desktop payment sheet sends to the payment provider.
  std::optional<Seconds> paymentPatience;
  Size frameSize{960, 640};

  // By default the system's clock, and a seed taken from it.
  std::shared_ptr<Clock> clock;
  std::optional<std::uint64_t> seed;
  // Puts something between the game and the network.
  std::function<std::unique_ptr<HttpTransport>(std::unique_ptr<HttpTransport>)> wrapTransport;
};

// The whole game without a window: the director, the server, the host and the wiring between the folders.
// Whoever makes it calls `start` once and then steps the director. One exists at a time.
class Game : public Tracked {
 public:
  // Throws if the data folder or the server cannot be set up.
  explicit Game(GameOptions options);
  ~Game();

  // Runs the start-up sequence, which ends on the login screen.
  void start();

  Director& director() { return *m_director; }
  // Null when the game plays on another server.
  server::Server* server() { return m_server.get(); }
  DesktopHost& host() { return *m_host; }
  // Null when the game chats without voice.
  const VoiceBinding* voice() const { return m_voice.get(); }
  const GameOptions& options() const { return m_options; }

 private:
  void startServer();
  void configure();

  GameOptions m_options;
  std::unique_ptr<server::Server> m_server;
  std::unique_ptr<DesktopHost> m_host;
  std::unique_ptr<Director> m_director;
  std::unique_ptr<VoiceBinding> m_voice;  // goes before the director
};

}  // namespace dusk
