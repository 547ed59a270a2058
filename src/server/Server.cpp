#include "server/Server.h"

#include <fmt/format.h>

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <mutex>

#include "rules/protocol/PaymentNotice.h"
#include "rules/protocol/commands/Chat.h"
#include "server/dispatch/Dispatcher.h"
#include "server/dispatch/Tokens.h"
#include "server/http/HttpListener.h"
#include "server/model/Proof.h"
#include "server/storage/Store.h"
#include "server/voice/VoiceRoutes.h"
#include "server/voice/VoiceService.h"

namespace dusk::server {
namespace {

constexpr std::string_view kApiPath = "/api/";
// How long the town waits, once it has caught up with the clock, before it looks again.
constexpr std::chrono::milliseconds kTownRest{250};

// The voice service learns of players from the game's own records.
VoiceDirectory directoryOf(Dispatcher& dispatcher) {
  const auto member = [&dispatcher](int uid, const std::string* token) {
    std::optional<VoiceMember> found;
    dispatcher.visit([&](Call& call) {
      const auto world = call.store.worldOf(uid);
      if (!world ||
          (token && !call.store.useToken(uid, digest(*token), call.wallTime, proof::kTokenLifetime)))
        return;
      const UserRecord& user = call.player(uid).user();
      found = VoiceMember{uid, *world, user.Name, user.ArmyId};
    });
    return found;
  };
  const auto relays = [&dispatcher] {
    std::vector<VoiceRelay> found;
    dispatcher.visit([&](Call& call) {
      for (const RelayedChat& row : call.store.takeRelays()) {
        const auto message = wire::decode<ChatMessageRecord>(wire::Value::parse(row.message.json));
        const ChatAudience& to = row.audience;
        found.push_back(
            {{to.sender, to.world, message.Name, to.army}, to.channel, to.addressee, message.Content});
      }
    });
    return found;
  };
  return {.logIn = [member](int uid, const std::string& token) { return member(uid, &token); },
          .find = [member](int uid) { return member(uid, nullptr); },
          .relays = relays};
}

}  // namespace

// The source's time moved by an offset, which another thread may change.
struct Server::Clock {
  std::function<std::int64_t()> source;
  std::atomic<std::int64_t> offset{0};

  std::int64_t now() const { return source() + offset.load(); }
};

namespace {

ServerOptions readingClock(ServerOptions options, const std::shared_ptr<Server::Clock>& clock) {
  options.now = [clock] { return clock->now(); };
  return options;
}

std::shared_ptr<Server::Clock> clockOf(const ServerOptions& options) {
  auto clock = std::make_shared<Server::Clock>();
  clock->source = options.now ? options.now : [] { return static_cast<std::int64_t>(std::time(nullptr)); };
  if (options.clock) clock->offset = *options.clock - clock->source();
  return clock;
}

}  // namespace

Server::Server(const ServerOptions& options)
    : m_host(options.listen),
      m_clock(clockOf(options)),
      m_dispatcher(std::make_unique<Dispatcher>(readingClock(options, m_clock))),
      m_voice(std::make_unique<VoiceService>(options.dataDir / "voice", directoryOf(*m_dispatcher))),
      m_listener(std::make_unique<HttpListener>(
          options.listen, options.port,
          [&dispatcher = *m_dispatcher, &voice = *m_voice](const HttpRequest& request) {
            const std::string_view path = request.path;
            if (path.starts_with(voice::kPath))
              return answerVoice(voice, path.substr(voice::kPath.size()), request.body);
            if (path.starts_with(kPaymentPath)) {
              return HttpResponse{kHttpOk, dispatcher.settle(path.substr(kPaymentPath.size()))};
            }
            if (!path.starts_with(kApiPath)) return HttpResponse{kHttpNotFound, "not found\n"};
            // The town's thread runs on the real clock and may lag behind the game's. A command sees what
            // the other players did up to its moment, whatever that thread has managed, so that a rival's
            // gear or a friend's answer never depends on how quickly the machine ran.
            dispatcher.catchUpTown();
            auto body = dispatcher.answer(path.substr(kApiPath.size()), request.client);
            return body ? HttpResponse{kHttpOk, std::move(*body)} : HttpResponse{kHttpTooManyRequests, ""};
          },
          options.threads, options.threads)),
      m_town([&dispatcher = *m_dispatcher](const std::stop_token& stop) {
        std::mutex idle;
        std::condition_variable_any wake;
        while (!stop.stop_requested()) {
          const bool caughtUp = dispatcher.runTown();
          std::unique_lock lock(idle);
          wake.wait_for(lock, stop, caughtUp ? kTownRest : std::chrono::milliseconds(0),
                        [] { return false; });
        }
      }) {}

std::int64_t Server::now() const { return m_clock->now(); }
void Server::setClock(std::int64_t time) { m_clock->offset = time - m_clock->source(); }
void Server::moveClock(std::int64_t seconds) { m_clock->offset += seconds; }

Server::~Server() {
  // The town stops before the dispatcher that it runs on goes.
  m_town.request_stop();
  if (m_town.joinable()) m_town.join();
}

int Server::port() const { return m_listener->port(); }

std::string Server::url() const { return fmt::format("http://{}:{}{}", m_host, port(), kApiPath); }

void Server::settleTown() {
  while (!m_dispatcher->runTown()) {
  }
}

void Server::enroll(const std::string& account, const std::string& secret) {
  m_dispatcher->enroll(account, secret);
}

void Server::edit(const std::string& account, const std::function<void(Call&)>& change, int world) {
  m_dispatcher->edit(account, world, change);
}

}  // namespace dusk::server
