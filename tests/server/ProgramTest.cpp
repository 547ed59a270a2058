#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <thread>

#include "rules/protocol/Envelope.h"
#include "rules/protocol/commands/Account.h"
#include "rules/protocol/commands/Login.h"
#include "rules/protocol/wire/Codec.h"
#include "server/storage/Store.h"
#include "server/world/PostOffice.h"
#include "support/HttpClient.h"
#include "support/TempDir.h"

namespace dusk::test {
namespace {

constexpr std::string_view kKey = "testkey1";

// `duskline-server` as a process of its own, which is killed without warning when this goes.
class ServerProcess {
 public:
  explicit ServerProcess(const TempDir& data, const std::string& clock = "") {
    const std::string command = fmt::format("echo $$; exec '{}' --port 0 --data '{}' --sign-key {}{}",
                                            (binDir() / "duskline-server").string(), data.path().string(),
                                            kKey, clock.empty() ? "" : " --clock '" + clock + "'");
    m_output = popen(command.c_str(), "r");
    char url[100] = "";
    EXPECT_EQ(std::fscanf(m_output, "%d listening on %99s", &m_pid, url), 2);
    m_url = url;
  }

  ~ServerProcess() {
    if (m_pid > 0) kill(m_pid, SIGKILL);
    pclose(m_output);
  }

  template <Command C>
  ReplyEnvelope post(const C& command, int uid = RequestEnvelope::kNoUser, const std::string& token = "") {
    const RequestEnvelope request = signedRequest(command, std::time(nullptr), ++m_sent, uid, token, kKey);
    return ReplyEnvelope::fromBody(httpExchange(m_url + request.toPayload()).body);
  }

 private:
  std::FILE* m_output = nullptr;
  int m_pid = 0;
  std::string m_url;
  int m_sent = 0;
};

TEST(ServerProgram, TakesLongRawPathsAndLosesNothingWhenKilled) {
  const TempDir data;
  EnterGameReply entered;
  {
    ServerProcess server(data);
    // These bytes come out as "+" and "//" in base64.
    std::string report;
    for (int i = 0; i < 4000; ++i) report += ">>>???\xef\xbf\xbf";
    EXPECT_TRUE(server.post(ReportError{report}).ok());
    const auto ticket =
        wire::decode<GetLoginInfo::Reply>(server.post(GetLoginInfo{.PTId = "a", .Tocken = "a secret"}).P)
            .Token;
    entered =
        wire::decode<EnterGameReply>(server.post(EnterGame{.PTId = "a"}, RequestEnvelope::kNoUser, ticket).P);
  }
  ServerProcess server(data);
  const ReplyEnvelope reply = server.post(GetUser{}, entered.User.UId.value(), entered.Token);
  EXPECT_EQ(wire::decode<GetUser::Reply>(reply.P).User.Name, entered.User.Name);
}

}  // namespace
}  // namespace dusk::test

namespace dusk::test {
namespace {

// The prizes of the arena's season that the first world's players have in their mail.
int seasonPrizes(const TempDir& data) {
  server::Store store(data.path());
  int prizes = 0;
  for (const int uid : store.rivals(1)) {
    const std::string box = store.record(uid, server::Mailbox::kRecord).value_or("");
    for (std::size_t at = box.find("竞技场赛季奖励"); at != std::string::npos;
         at = box.find("竞技场赛季奖励", at + 1))
      ++prizes;
  }
  return prizes;
}

int prizesWithin(const TempDir& data, std::chrono::seconds patience) {
  const auto until = std::chrono::steady_clock::now() + patience;
  int prizes = 0;
  while ((prizes = seasonPrizes(data)) == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  return prizes;
}

// The season ends on Sunday night, on the server's own clock, and its prizes go out once: neither a kill
// without warning nor a clock set back before the end sends them again.
TEST(ServerProgram, ClosesTheSeasonOnceThoughKilledOrSetBack) {
  const TempDir data;
  int prizes = 0;
  {
    const ServerProcess server(data, "2025-03-09 23:59:58");
    prizes = prizesWithin(data, std::chrono::seconds(20));
  }
  EXPECT_GT(prizes, 10);
  {
    const ServerProcess server(data, "2025-03-10 00:05");
    std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  {
    const ServerProcess server(data, "2025-03-09 23:59:59");
    std::this_thread::sleep_for(std::chrono::seconds(2));
  }
  EXPECT_EQ(seasonPrizes(data), prizes);
}

}  // namespace
}  // namespace dusk::test
