#include <fstream>

#include "BackpackJourney.h"
#include "engine/base/Random.h"
#include "pilot/FaultyNetwork.h"

namespace dusk::test {
namespace {

using Fault = std::function<void(FaultyNetwork&)>;

// What a proxy or a cut connection may hand over in place of the server's reply.
const Fault kProxyPage = [](FaultyNetwork& network) {
  network.replaceReply("<html><body><h1>502 Bad Gateway</h1></body></html>");
};
const Fault kCutShort = [](FaultyNetwork& network) { network.replaceReply("eyJFcnJDb2RlIjoiIiwiUCI6"); };

class Faults : public BackpackJourney {
 protected:
  // Spoils most of the next exchanges, by one fault or the other, in ways that a resend makes good.
  void spoil(int exchanges, const Fault& one, const Fault& other) {
    Random random(options.seed.value_or(1));
    while (exchanges-- > 0) {
      switch (random.upTo(4)) {
        case 1: one(*network); break;
        case 2: other(*network); break;
        default: network->delayReply(random.real(0, 3));
      }
    }
  }
  void loseAndDelay(int exchanges) {
    spoil(
        exchanges, [](FaultyNetwork& network) { network.dropRequest(); },
        [](FaultyNetwork& network) { network.dropReply(); });
  }

  // Had anything been paid twice, or a late reply been lost on the client, the two would differ.
  void expectSameAfterAMonkey() {
    play("monkey 180");
    EXPECT_GT(network->posted.size(), 10u);
    endAndCompare();
  }
};

TEST_F(Faults, AMonkeyGetsThroughANewcomersFirstMinutes) { play("monkey 120"); }

TEST_F(Faults, AMonkeyBreaksNothingInHubScreensOrBattle) {
  play("account 30");
  logIn();
  play({"battle 1", "monkey 180"});
}

TEST_F(Faults, ClientAndServerAgreeAfterAMonkeyOnABadNetwork) {
  useFaultyNetwork();
  play("account 30");
  logIn();
  play("open Pack");
  loseAndDelay(1000);
  expectSameAfterAMonkey();
}

// The server has done each command whose reply is spoiled, so the client must ask again for its answer.
TEST_F(Faults, ClientAndServerAgreeAfterAMonkeyAmongGarbledReplies) {
  useFaultyNetwork();
  play("account 30");
  logIn();
  play("open Pack");
  spoil(1000, kProxyPage, kCutShort);
  expectSameAfterAMonkey();
}

// When nothing gets through, the retry rings over a screen full of buttons are the one way on, and the monkey
// finds them as a player would: the longer it took, the fewer requests would be sent again.
TEST_F(Faults, AMonkeyTapsTheRetryRingsOverABusyScreen) {
  useFaultyNetwork();
  play("account 30");
  logIn();
  play("open Shop");
  for (int lost = 0; lost < 1000; ++lost) network->dropRequest();
  const std::size_t before = network->posted.size();
  play("monkey 90");
  EXPECT_GT(network->posted.size() - before, 40u);
}

TEST_F(Faults, DamagedSettingsDoNotCostTheCharacter) {
  play("account 12");
  logIn();
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path())) {
    if (entry.is_regular_file() && entry.path().parent_path().filename() != "server") files.push_back(entry);
  }
  ASSERT_FALSE(files.empty());
  for (const char* damage : {"", "{\"a\":\xff", "[1]"}) {
    for (const auto& file : files) std::ofstream(file) << damage;
    launch();
    logIn();
    EXPECT_EQ(Data::getInstance().getUserData().Lv, 12);
  }
}

}  // namespace
}  // namespace dusk::test
