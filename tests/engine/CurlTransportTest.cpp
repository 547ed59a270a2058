/*
 * Runs CurlTransport against a local socket that accepts connections but sends nothing, to see how
 * requests fail, what they send and how they are cancelled. Answers arrive through a callback into
 * `response` while frames run, so each test posts, lets a frame pass and then looks.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/base/Background.h"
#include "engine/net/CurlTransport.h"
#include "support/EngineTest.h"

namespace dusk {
namespace {

// Against a server that takes connections and never answers.
class Curl : public test::EngineTest {
 protected:
  // Port 0 lets the system choose a free one, which getsockname then reads back for the address.
  // The backlog completes connections before anyone calls accept.
  Curl() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(listen(listener, 1), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    base = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  }
  ~Curl() override { close(listener); }

  void post(const std::string& url, Seconds timeout) {
    // The transport is a temporary, gone once post returns, so the request must not depend on it.
    CurlTransport().post(url, timeout, [this](const HttpResponse& answer) { response = answer; });
  }

  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string base;
  std::optional<HttpResponse> response;
};

TEST_F(Curl, SilenceAndOtherProtocolsAreFailures) {
  for (const std::string& url : {base, std::string("file:///dev/null")}) {
    post(url, 0.05);
    frames(1);
    EXPECT_EQ(response.value().status, 0);
    // Emptying `response` keeps the second address from passing on the first one's answer.
    EXPECT_NE(std::exchange(response, {})->error, "");
  }
}

TEST_F(Curl, PathGoesOutUnchangedAndCancellingDoesNotWaitForTheServer) {
  // With a day's timeout, only cancelling can end the request within the test.
  post(base + "/api/a+b//../c==", 24 * 3600);
  const int connection = accept(listener, nullptr, nullptr);
  const std::string_view expected = "POST /api/a+b//../c== HTTP/1.1\r\n";
  std::string request(expected.size(), 0);
  // MSG_WAITALL waits for the full length, since a stream may deliver the line in pieces.
  recv(connection, request.data(), request.size(), MSG_WAITALL);
  EXPECT_EQ(request, expected);

  director.background().cancelAll();
  frames(1);
  EXPECT_FALSE(response);
  close(connection);
}

}  // namespace
}  // namespace dusk
