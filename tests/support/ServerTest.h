#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "rules/protocol/commands/Login.h"
#include "server/dispatch/Dispatcher.h"
#include "support/TempDir.h"

namespace dusk::test {

// The server's commands without HTTP: a fresh database, the baked tables, and one player who is logged in.
class ServerTest : public testing::Test {
 protected:
  ServerTest();

  // Sends a command that must succeed.
  template <Command C>
  typename C::Reply send(const C& command) {
    const ReplyEnvelope reply = exchange(envelope(command));
    EXPECT_EQ(reply.ErrCode, "") << "command " << C::kCommand;
    return wire::decode<typename C::Reply>(reply.P);
  }

  // Sends a command and answers its error code; nothing if it succeeded.
  template <Command C>
  std::optional<ErrorCode> refusal(const C& command) {
    return exchange(envelope(command)).error();
  }

  template <Command C>
  RequestEnvelope envelope(const C& command) {
    return envelope(C::kCommand, wire::encode(command));
  }
  RequestEnvelope envelope(int command, wire::Value parameters);
  ReplyEnvelope exchange(const RequestEnvelope& request);

  // Logs in with the account's secret, and sends as that player from then on.
  EnterGameReply login(const std::string& account = "tester");
  static std::string secretOf(const std::string& account);
  // Changes or inspects the logged-in player behind the commands' back.
  void edit(const std::function<void(server::Call&)>& change);
  server::Character character();
  // Gives the player `count` of `item` and answers the stack that took them.
  PackId add(ItemId item, int count = 1);
  // How many of `item` the player holds.
  int held(ItemId item);
  int uid() { return character().User.UId; }
  // Moves the clock on and lets the seeded players take every turn that is due by then.
  void letTownCatchUp(std::int64_t seconds);
  void restartServer();

  TempDir folder;
  std::int64_t now = 1'700'000'000;
  std::int64_t wallTime = now;  // of tokens and login delays, which the game's clock does not move
  std::string providerKey = "provider of this test";
  server::SecretHash hashSecret;  // the server's own if empty
  std::unique_ptr<server::Dispatcher> dispatcher;

 private:
  std::string m_account;
  std::string m_token;
  int m_uid = RequestEnvelope::kNoUser;
  int m_sent = 0;
};

}  // namespace dusk::test
