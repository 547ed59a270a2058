/*
 * Drives the server's dispatcher directly, with envelopes that are signed and serialised as for a
 * real client. The fixture holds the session: account, token, user id and request count, which
 * `login` and `envelope` keep up to date and later commands use. Helpers that look at or change
 * the player go through `edit` and act on the account that logged in last.
 */
#include "support/ServerTest.h"

#include "support/HttpClient.h"
#include "support/Stock.h"

namespace dusk::test {

ServerTest::ServerTest() {
  restartServer();
  login();
}

void ServerTest::restartServer() {
  // The old dispatcher has to go first, since `make_unique` would otherwise build the new one
  // while the old still uses the same folder. The folder stays, and so does the session held by
  // the fixture.
  dispatcher.reset();
  dispatcher =
      std::make_unique<server::Dispatcher>(server::ServerOptions{.dataDir = folder.path(),
                                                                 .tablesDir = contentDir() / "src/json",
                                                                 .providerKey = providerKey,
                                                                 .now = [this] { return now; },
                                                                 .wallClock = [this] { return wallTime; },
                                                                 .seed = 1,
                                                                 .hashSecret = hashSecret});
}

RequestEnvelope ServerTest::envelope(int command, wire::Value parameters) {
  // The count goes up with each envelope made, sent or not, and neither a login nor a restart sets
  // it back.
  return signedRequest(command, std::move(parameters), now, m_sent++, m_uid, m_token, kDefaultSignKey);
}

ReplyEnvelope ServerTest::exchange(const RequestEnvelope& request) {
  return ReplyEnvelope::fromBody(dispatcher->answer(request.toPayload()));
}

std::string ServerTest::secretOf(const std::string& account) { return account + "'s secret"; }

EnterGameReply ServerTest::login(const std::string& account) {
  // The first reply's token has to be stored before the second command, whose envelope carries it.
  // The token from entering the game then replaces it.
  m_token = send(GetLoginInfo{.PTId = account, .Tocken = secretOf(account)}).Token;
  const EnterGameReply reply = send(EnterGame{.PTId = account}).value();
  m_account = account;
  m_token = reply.Token;
  m_uid = reply.User.UId.value();
  return reply;
}

void ServerTest::edit(const std::function<void(server::Call&)>& change) {
  dispatcher->edit(m_account, 1, change);
}

server::Character ServerTest::character() {
  // The result is a copy, so changing it does not touch the player; that takes `edit`.
  server::Character copy;
  edit([&](server::Call& call) { copy = call.player().character(); });
  return copy;
}

PackId ServerTest::add(ItemId item, int count) {
  PackId id{};
  edit([&](server::Call& call) { id = give(call, item, count); });
  return id;
}

void ServerTest::letTownCatchUp(std::int64_t seconds) {
  now += seconds;
  // `runTown` is called again until it answers true. Only `now` has moved: `wallTime` stays, so
  // the two clocks drift apart.
  while (!dispatcher->runTown()) {
  }
}

int ServerTest::held(ItemId item) {
  int count = 0;
  edit([&](server::Call& call) { count = call.player().held(item); });
  return count;
}

}  // namespace dusk::test
