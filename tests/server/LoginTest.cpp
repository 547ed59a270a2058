#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "rules/protocol/commands/Account.h"
#include "server/dispatch/Tokens.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

constexpr auto kPatience = std::chrono::seconds(10);

// A server whose hash of a secret can be held: the first hash after `holdLogin` waits until `release`, or
// until the test has waited long enough, so that a test can act while a login is in the middle of it.
class Login : public ServerTest {
 protected:
  Login() {
    hashSecret = [this](std::string_view secret, std::string_view salt) {
      ++m_hashes;
      if (m_holding.exchange(false)) {
        const std::shared_ptr<Hold> hold = m_hold;
        hold->started.set_value();
        hold->gaveUp = hold->released.wait_for(kPatience) == std::future_status::timeout;
      }
      return server::slowHash(secret, salt);
    };
    restartServer();
  }

  // Starts a login on a thread of its own, and returns once its hash of the secret has begun.
  std::future<ReplyEnvelope> holdLogin(const std::string& account, const std::string& secret) {
    m_hold = std::make_shared<Hold>();
    std::future<void> started = m_hold->started.get_future();
    m_holding = true;
    const std::string payload = envelope(GetLoginInfo{.PTId = account, .Tocken = secret}).toPayload();
    std::future<ReplyEnvelope> reply = std::async(
        std::launch::async, [this, payload] { return ReplyEnvelope::fromBody(dispatcher->answer(payload)); });
    EXPECT_EQ(started.wait_for(kPatience), std::future_status::ready);
    m_hashes = 0;
    return reply;
  }

  // Lets the held hash go on, and answers the login; `false` if the hash had been given up on first.
  std::pair<ReplyEnvelope, bool> release(std::future<ReplyEnvelope>& login) {
    m_hold->release.set_value();
    ReplyEnvelope reply = login.get();
    return {std::move(reply), !m_hold->gaveUp};
  }

  // Hashes since the held one began.
  int hashes() const { return m_hashes; }

 private:
  struct Hold {
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> gaveUp = false;
  };

  std::atomic<int> m_hashes = 0;
  std::atomic<bool> m_holding = false;
  std::shared_ptr<Hold> m_hold;  // of the login held last
};

TEST_F(Login, OtherCommandsDoNotWaitForALoginsHash) {
  std::future<ReplyEnvelope> login = holdLogin("tester", secretOf("tester"));
  EXPECT_TRUE(send(GetUser{}).User.UId.has_value());
  const auto [reply, held] = release(login);
  EXPECT_TRUE(held) << "the other command waited for the login's hash";
  ASSERT_TRUE(reply.ok());
  EXPECT_FALSE(wire::decode<GetLoginInfo::Reply>(reply.P).Token.empty());
  EXPECT_EQ(hashes(), 0) << "the secret is hashed once, before the login's turn";
}

// What happens to the account between the hash and the login's turn holds, as if the login had come after it.
TEST_F(Login, ALoginIsCheckedAgainstTheAccountAsItIsAtItsTurn) {
  struct Case {
    const char* what;
    std::string account, secret;
    std::function<void()> meanwhile;
    std::optional<ErrorCode> answer;
  };
  const Case cases[] = {
      {"a new account's first secret is the one that came first", "newcomer", "mine, at first",
       [this] { send(GetLoginInfo{.PTId = "newcomer", .Tocken = "the other's, sooner"}); },
       ErrorCode::WrongProof},
      {"a secret that changes in between", "tester", secretOf("tester"),
       [this] { dispatcher->enroll("tester", "a secret of today"); }, ErrorCode::WrongProof},
      {"a wrong attempt in between makes it wait", "tester", "a secret of today",
       [this] { refusal(GetLoginInfo{.PTId = "tester", .Tocken = "guessed!"}); }, ErrorCode::LoginTooSoon},
      {"the same secret under a new salt", "tester", "a secret of today",
       [this] { dispatcher->enroll("tester", "a secret of today"); }, std::nullopt},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.what);
    std::future<ReplyEnvelope> login = holdLogin(one.account, one.secret);
    one.meanwhile();
    const auto [reply, held] = release(login);
    EXPECT_TRUE(held);
    EXPECT_EQ(reply.error(), one.answer);
    wallTime += 60;
  }
  EXPECT_EQ(refusal(GetLoginInfo{.PTId = "tester", .Tocken = "a secret of today"}), std::nullopt);
}

}  // namespace
}  // namespace dusk::test
