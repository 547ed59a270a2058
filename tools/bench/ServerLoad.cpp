// The game server under load, from a client of its own: many accounts that play without a pause, each with
// one request in flight as the game has, and at times one client that sends the largest reports it can.

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <mutex>
#include <thread>

#include "bench/Measures.h"
#include "rules/Defaults.h"
#include "rules/protocol/Envelope.h"
#include "rules/protocol/commands/Account.h"
#include "rules/protocol/commands/Battle.h"
#include "rules/protocol/commands/Login.h"
#include "rules/protocol/wire/Codec.h"

namespace dusk::bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kRound = std::chrono::seconds(6);
constexpr int kIdleConnections = 1100;
constexpr auto kRetryAfter = std::chrono::seconds(3);
constexpr int kHeavyItems = 4000;  // of a battle report that lists every pick-up apart
constexpr double kLongestP99 = 100;
constexpr int kLoginsPerSecond = 4;
constexpr double kNoReach = std::numeric_limits<double>::infinity();

std::string serverProgram() {
  if (const char* program = std::getenv("BENCH_SERVER")) return program;
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "duskline-server").string();
}

// `duskline-server` on a free port of the loopback, with a folder of its own; killed when this goes.
class ServerProcess {
 public:
  ServerProcess() : m_folder(std::filesystem::temp_directory_path() / fmt::format("bench-{}", getpid())) {
    std::filesystem::create_directories(m_folder);
    const std::string command = fmt::format("echo $$; exec '{}' --port 0 --data '{}' 2>/dev/null",
                                            serverProgram(), m_folder.string());
    m_output = popen(command.c_str(), "r");
    char url[100] = "";
    if (!m_output || std::fscanf(m_output, "%d listening on %99s", &m_pid, url) != 2) {
      throw std::runtime_error("the server did not start: " + serverProgram());
    }
    m_url = url;
  }
  ~ServerProcess() {
    if (m_pid > 0) kill(m_pid, SIGTERM);
    pclose(m_output);
    std::filesystem::remove_all(m_folder);
  }
  const std::string& url() const { return m_url; }
  int port() const { return std::stoi(m_url.substr(m_url.rfind(':') + 1)); }

 private:
  std::filesystem::path m_folder;
  std::FILE* m_output = nullptr;
  int m_pid = 0;
  std::string m_url;
};

// One account's connection, which sends as the game does: signed, stamped, one request at a time.
class Client {
 public:
  Client(const std::string& url, std::string account) : m_url(url), m_account(std::move(account)) {
    m_curl = curl_easy_init();
    curl_easy_setopt(m_curl, CURLOPT_NOPROXY, "*");
    curl_easy_setopt(m_curl, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(m_curl, CURLOPT_TIMEOUT, 10L);
    curl_easy_setopt(
        m_curl, CURLOPT_WRITEFUNCTION, +[](char* bytes, std::size_t, std::size_t count, void* body) {
          static_cast<std::string*>(body)->append(bytes, count);
          return count;
        });
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &m_body);
  }
  ~Client() { curl_easy_cleanup(m_curl); }
  Client(const Client&) = delete;

  // Whether the server let the account in.
  bool login() {
    const auto info = post(GetLoginInfo{.PTId = m_account, .Tocken = m_account + " secret"});
    m_token = info && info->ok() ? wire::decode<GetLoginInfo::Reply>(info->P).Token : "";
    const auto entered = post(EnterGame{.PTId = m_account});
    if (!entered || !entered->ok()) return false;
    const auto reply = wire::decode<EnterGameReply>(entered->P);
    m_token = reply.Token;
    m_uid = reply.User.UId.value();
    return true;
  }

  // The reply, or nothing if the transfer failed or the server turned the request away.
  template <Command C>
  std::optional<ReplyEnvelope> post(const C& command) {
    RequestEnvelope request{.c = C::kCommand,
                            .p = wire::encode(command),
                            .t = RequestEnvelope::stamp(std::time(nullptr), ++m_sent),
                            .u = m_uid,
                            .Tk = m_token};
    request.sign(kDefaultSignKey);
    m_body.clear();
    const std::string address = m_url + request.toPayload();
    curl_easy_setopt(m_curl, CURLOPT_URL, address.c_str());
    long status = 0;
    if (curl_easy_perform(m_curl) != CURLE_OK) return std::nullopt;
    curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) return std::nullopt;
    return ReplyEnvelope::fromBody(m_body);
  }

 private:
  std::string m_url;
  std::string m_account;
  std::string m_token;
  int m_uid = RequestEnvelope::kNoUser;
  std::int64_t m_sent = 0;
  CURL* m_curl = nullptr;
  std::string m_body;
};

struct Round {
  int accounts = 0;
  bool heavy = false;
  bool idle = false;
  int loginsPerSecond = 0;  // of players who come back while the others play
};

struct Outcome {
  double perSecond = 0;   // answered
  double p99 = 0;         // milliseconds, of the answered ones
  double turnedAway = 0;  // a second: failed transfers and requests over the rate
};

// What a player does between the hub and a stage, over and over.
void play(Client& client, std::atomic<bool>& stop, std::vector<double>& latencies, int& failures,
          std::mutex& lock) {
  std::vector<double> mine;
  int failed = 0;
  const auto timed = [&](const auto& command) {
    const auto start = Clock::now();
    if (!client.post(command)) {
      // As the game does in a battle: it tries again 3 s later.
      ++failed;
      std::this_thread::sleep_for(kRetryAfter);
      return;
    }
    mine.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  };
  while (!stop) {
    timed(EnterStage{1});
    timed(GetUser{});
    timed(GetPack{});
    timed(ReportBattle{.Id = 1, .IfWin = ReportBattle::kLost});
  }
  const std::scoped_lock guard(lock);
  latencies.insert(latencies.end(), mine.begin(), mine.end());
  failures += failed;
}

// The largest battle report that decodes, again and again without a pause.
void flood(Client& client, std::atomic<bool>& stop) {
  ReportBattle report{.Id = 1, .IfWin = ReportBattle::kRunning};
  for (int i = 0; i < kHeavyItems; ++i) {
    report.List.push_back({item::kSilver, 1});
    report.UseList.push_back({item::kLifePotion, 0});
  }
  client.post(EnterStage{1});
  while (!stop) client.post(report);
}

// A player who comes back, logs in with his secret and enters, at that many times a second.
void comeBack(Client& client, int perSecond, std::atomic<bool>& stop) {
  const auto between = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / perSecond;
  for (auto next = Clock::now(); !stop; next += between) {
    client.login();
    std::this_thread::sleep_until(next + between);
  }
}

// Connections that send nothing, as a careless or hostile client leaves them.
std::vector<int> openIdle(int port, int count) {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  std::vector<int> sockets;
  for (int i = 0; i < count; ++i) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      if (socket >= 0) close(socket);
      break;
    }
    sockets.push_back(socket);
  }
  return sockets;
}

Outcome measure(const Round& round) {
  const ServerProcess server;
  // They come first, so that the players have to connect past them.
  const std::vector<int> idle = round.idle ? openIdle(server.port(), kIdleConnections) : std::vector<int>{};
  std::vector<std::unique_ptr<Client>> clients;
  for (int i = 0; i < round.accounts; ++i) {
    auto client = std::make_unique<Client>(server.url(), fmt::format("bench{}", i));
    if (client->login()) clients.push_back(std::move(client));
  }
  Client heavy(server.url(), "heavy");
  if (round.heavy) heavy.login();
  Client returning(server.url(), "returning");

  std::atomic<bool> stop = false;
  std::vector<double> latencies;
  int failures = 0;
  std::mutex lock;
  std::vector<std::jthread> threads;
  for (auto& client : clients) {
    threads.emplace_back([&, &one = *client] { play(one, stop, latencies, failures, lock); });
  }
  if (round.heavy) threads.emplace_back([&] { flood(heavy, stop); });
  if (round.loginsPerSecond > 0)
    threads.emplace_back([&] { comeBack(returning, round.loginsPerSecond, stop); });
  std::this_thread::sleep_for(kRound);
  stop = true;
  threads.clear();
  for (const int socket : idle) close(socket);

  const double seconds = std::chrono::duration<double>(kRound).count();
  std::ranges::sort(latencies);
  const double p99 = latencies.empty() ? 0 : latencies[(latencies.size() - 1) * 99 / 100];
  return {static_cast<double>(latencies.size()) / seconds, p99, failures / seconds};
}

}  // namespace

Figures measureServer() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::pair<const char*, Round> rounds[] = {{"50", {50}},
                                                  {"200", {200}},
                                                  {"50 heavy", {50, true}},
                                                  {"200 heavy", {200, true}},
                                                  {"50 idle", {50, false, true}},
                                                  {"200 logins", {200, false, false, kLoginsPerSecond}}};
  Figures figures;
  for (const auto& [name, round] : rounds) {
    const Outcome outcome = measure(round);
    figures.push_back({fmt::format("{} per s", name), outcome.perSecond, kNoReach});
    figures.push_back({fmt::format("{} p99 ms", name), outcome.p99, kLongestP99});
    figures.push_back({fmt::format("{} refused/s", name), outcome.turnedAway, kNoReach});
  }
  curl_global_cleanup();
  return figures;
}

}  // namespace dusk::bench
