// The server's HTTP front against clients that do not play fair.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <future>
#include <latch>

#include "rules/Defaults.h"
#include "rules/protocol/Envelope.h"
#include "rules/protocol/commands/Account.h"
#include "rules/protocol/commands/Login.h"
#include "rules/protocol/wire/Codec.h"
#include "server/Server.h"
#include "server/http/HttpListener.h"
#include "support/HttpClient.h"
#include "support/TempDir.h"

namespace dusk::test {
namespace {

constexpr long kOk = 200;

class Http : public testing::Test {
 protected:
  using Answer = HttpAnswer;

  Answer exchange(const std::string& path, const char* method = "POST", const std::string& body = "") {
    return httpExchange(server.url() + path, method, body);
  }

  template <Command C>
  Answer post(const C& command, int uid = RequestEnvelope::kNoUser, const std::string& token = "") {
    // The number grows with each request, so that the server does not take a new command for a
    // resent one and answer it with a stored reply.
    return exchange(
        signedRequest(command, std::time(nullptr), ++m_sent, uid, token, kDefaultSignKey).toPayload());
  }

  // Two steps. The account and its secret buy a ticket, which then stands as the token of an
  // EnterGame sent without a user id. The reply to that holds the user id and the token for later
  // commands.
  EnterGameReply login(const std::string& account) {
    const Answer info = post(GetLoginInfo{.PTId = account, .Tocken = account + " secret"});
    const auto ticket = wire::decode<GetLoginInfo::Reply>(ReplyEnvelope::fromBody(info.body).P).Token;
    const Answer entered = post(EnterGame{.PTId = account}, RequestEnvelope::kNoUser, ticket);
    return wire::decode<EnterGameReply>(ReplyEnvelope::fromBody(entered.body).P);
  }

  // As on most systems, where a process may open 1,024 files unless it asks for more.
  static bool withUsualFileLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    // Only the soft limit changes, so the process may raise it again. It must not exceed the hard
    // one, or setrlimit fails.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, 1024);
    return setrlimit(RLIMIT_NOFILE, &limit) == 0;
  }

  // Members are set up in the order in which they are declared: the limit holds before the server
  // starts, and the folder exists before the server gets its path. They are taken down in reverse,
  // so the server stops before its folder goes.
  bool limited = withUsualFileLimit();
  TempDir folder;
  server::Server server{{.dataDir = folder.path(), .tablesDir = contentDir() / "src/json"}};

 private:
  std::int64_t m_sent = 0;
};

TEST_F(Http, OnlyPostsOfACommandsSizeAreHeard) {
  // The front refuses by method and size with an HTTP status. A small post that is no command
  // still gets 200.
  const struct {
    const char* what;
    const char* method;
    std::string path;
    std::string body;
    long status;
  } cases[] = {
      {"a get", "GET", "x", "", 405},
      {"a put", "PUT", "x", "", 405},
      {"a path longer than any command", "POST", std::string(200'000, 'A'), "", 414},
      {"a body larger than a voice message", "POST", "x", std::string(5 << 20, 'b'), 413},
      {"a post that is no command", "POST", "x", "", kOk},
  };
  for (const auto& [what, method, path, body, status] : cases) {
    EXPECT_EQ(exchange(path, method, body).status, status) << what;
  }
}

TEST_F(Http, IdleConnectionsStopNobody) {
  std::vector<int> sockets;
  // More than the 1,024 files set above, and the server's ends of the connections are open in this
  // same process as well. The loop can finish only if the server has raised the limit.
  for (int i = 0; i < 1100; ++i) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(server.port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << i;
    sockets.push_back(socket);
  }
  // Logs in while all the idle connections are still open; they are closed only at the end.
  const EnterGameReply entered = login("patient");
  EXPECT_EQ(post(GetUser{}, entered.User.UId.value(), entered.Token).status, kOk);
  for (const int socket : sockets) close(socket);
}

TEST_F(Http, AFloodingAccountIsTurnedAwayAndTheOthersAreNot) {
  const EnterGameReply flooder = login("flooder");
  const EnterGameReply other = login("other");
  // The server lets an account send a burst of 100, and 50 a second after it.
  int answered = 0;
  int turnedAway = 0;
  const auto start = std::chrono::steady_clock::now();
  // Ends after 20 refusals. The bound of 3,000 keeps the loop finite if the limit never bites, and
  // the count of 20 then fails.
  for (int i = 0; i < 3000 && turnedAway < 20; ++i) {
    const long status = post(GetUser{}, flooder.User.UId.value(), flooder.Token).status;
    answered += status == kOk;
    turnedAway += status == 429;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(turnedAway, 20);
  // After 2 seconds at most 100 + 50 x 2 + 1 = 201 may have been answered. The clock starts before
  // the first post, so the time is never measured too short.
  EXPECT_LE(answered, 100 + 50 * seconds + 1);
  // Sent from the same address at once after the flood, so the allowance must belong to the
  // account and not to the connection's origin.
  EXPECT_EQ(post(GetUser{}, other.User.UId.value(), other.Token).status, kOk);
}

// A request that waits long for its answer, as one does behind many others for the game's lock, must hold up
// no other connection, even one that the same thread of the front serves.
TEST(HttpFront, ARequestThatWaitsKeepsNoOtherConnectionWaiting) {
  std::latch slowArrived(1);
  std::promise<void> fastAnswered;
  const std::shared_future<void> fastDone = fastAnswered.get_future().share();
  // The handler refers to the latch and the future, so both are declared before the listener and
  // outlive it. Port 0 lets the system choose a free one.
  const server::HttpListener listener(
      "127.0.0.1", 0,
      [&](const server::HttpRequest& request) {
        if (request.path != "/slow") return server::HttpResponse{kOk, "fast"};
        slowArrived.count_down();
        // The time limit turns a blocked front into a failed comparison instead of a test that
        // hangs: if the fast request has to wait for this one, the five seconds run out and the
        // body is "alone".
        const bool released = fastDone.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        return server::HttpResponse{kOk, released ? "after the fast one" : "alone"};
      },
      1);
  const std::string address = fmt::format("http://127.0.0.1:{}", listener.port());
  auto slow = std::async(std::launch::async, [&] { return httpExchange(address + "/slow").body; });
  // Without this wait the fast request could be answered before the slow one had arrived, and the
  // test would prove nothing.
  slowArrived.wait();
  EXPECT_EQ(httpExchange(address + "/fast").body, "fast");
  fastAnswered.set_value();
  EXPECT_EQ(slow.get(), "after the fast one");
}

}  // namespace
}  // namespace dusk::test
