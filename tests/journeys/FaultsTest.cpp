#include <fstream>

#include "BackpackJourney.h"
#include "engine/base/Random.h"
#include "support/FaultyNetwork.h"

namespace dusk::test {
namespace {

class Faults : public BackpackJourney {
 protected:
  void useFaultyNetwork() {
    options.wrapTransport = [this](std::unique_ptr<HttpTransport> real) {
      auto faulty = std::make_unique<FaultyNetwork>(std::move(real));
      network = faulty.get();
      return faulty;
    };
  }

  // Spoils most of the next exchanges, in ways that a resend makes good.
  void loseAndDelay(int exchanges) {
    Random random(options.seed.value_or(1));
    while (exchanges-- > 0) {
      switch (random.upTo(4)) {
        case 1: network->dropRequest(); break;
        case 2: network->dropReply(); break;
        default: network->delayReply(random.real(0, 3));
      }
    }
  }

  FaultyNetwork* network = nullptr;
};

TEST_F(Faults, AMonkeyGetsThroughANewcomersFirstMinutes) { play("monkey 120"); }

TEST_F(Faults, AMonkeyBreaksNothingInHubScreensOrBattle) {
  play("account 30");
  logIn();
  play({"battle 1", "monkey 180"});
}

// Had anything been paid twice, or a late reply been lost on the client, the two would differ.
TEST_F(Faults, ClientAndServerAgreeAfterAMonkeyOnABadNetwork) {
  useFaultyNetwork();
  play("account 30");
  logIn();
  play("open Pack");
  loseAndDelay(1000);
  play("monkey 180");
  for (int second = 0; second < 40; ++second) play(sees("Button_retry") ? "tap Button_retry" : "wait 1");
  EXPECT_GT(network->posted.size(), 10u);
  expectSameAfterLogin();
}

TEST_F(Faults, GarbledRepliesLeaveAWayOn) {
  useFaultyNetwork();
  play("account 30");
  logIn();
  for (int round = 0; round < 50; ++round) {
    network->replaceReply("<html>");
    network->delayReply(0);
    network->replaceReply("eyJFcnJDb2RlIjoiIiwiUCI6");  // cut short
  }
  play("monkey 150");
  launch();
  logIn();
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
