#include <fmt/format.h>

#include <set>

#include "BackpackJourney.h"
#include "hub/scene/IndexScene.h"

namespace dusk::test {
namespace {

// Every screen that the hub's navigator opens.
constexpr const char* kScreens[] = {
    "Point",    "Pack",   "Task", "Skill",   "Arsenal",   "Title",   "Vip",        "Recast",       "Mail",
    "Qd",       "Shop",   "Part", "Pvp",     "Army",      "Rank",    "Activity",   "Set",          "ChengJu",
    "FirstPay", "Strong", "Chat", "Carrier", "WorldBoss", "HuoDong", "HallOfFame", "TrainingCamp", "Friend"};
constexpr Seconds kRound = 600;
constexpr Seconds kVisit = 30;
constexpr int kSeeds = 20;

struct Round {
  int seed;
  bool badNetwork;
};

std::vector<Round> rounds() {
  std::vector<Round> all;
  for (int seed = 1; seed <= kSeeds; ++seed) all.insert(all.end(), {{seed, false}, {seed, true}});
  return all;
}

class Monkey : public BackpackJourney, public testing::WithParamInterface<Round> {
 protected:
  // Closes what stands over the hub, frontmost first, as a player would. Some screens, such as the titles,
  // settle the hero's power only as they close.
  void leaveScreens() {
    static constexpr const char* kWaysOut[] = {"\"取消\"", "close_Button", "Button_close_sl",
                                               "Button_return"};
    // A way out that is still there once tapped, such as a "取消" that only reads so, leads nowhere.
    std::set<const Node*> leadNowhere;
    const auto takeOne = [&] {
      return std::ranges::any_of(kWaysOut, [&](const char* name) {
        const Node* way = pilot::findOnScreen(pilot::Arguments(name).target("a way out"));
        if (!way || leadNowhere.contains(way)) return false;
        const wire::Value answer = pilot().run(fmt::format("tap {}", name));
        const bool* tapped = answer["ok"].as<bool>();
        if (!tapped || !*tapped) return false;
        play("wait 1");
        if (pilot::findOnScreen(pilot::Arguments(name).target("a way out")) == way) leadNowhere.insert(way);
        return true;
      });
    };
    for (int step = 0; step < 40; ++step) {
      if (!takeOne()) break;
    }
  }
};

// Ten minutes of anything at all, starting from each screen in turn: nothing is trapped, no screen is a dead
// end, and afterwards the client has what the server has.
TEST_P(Monkey, RoamsEveryScreenAndTheClientStillHasWhatTheServerHas) {
  const auto [seed, badNetwork] = GetParam();
  options.seed = seed;
  useFaultyNetwork();
  play("account 60");
  logIn();
  if (badNetwork) network->spoilAtRandom(seed);

  for (int visit = 0; visit * kVisit < kRound; ++visit) {
    // A screen may be refused here, by its rules or by the network: the monkey then starts where it is.
    leaveScreens();
    if (IndexScene::getLayer())
      pilot().run(fmt::format("open {}", kScreens[(seed + visit) % std::size(kScreens)]));
    play(fmt::format("monkey {}", kVisit));
  }
  network->spoilAtRandom(std::nullopt);
  resendWhatWaits();
  leaveBattle();
  resendWhatWaits();
  leaveScreens();
  expectSameAfterLogin();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(rounds()), [](const auto& round) {
  return fmt::format("{}{}", round.param.badNetwork ? "BadNetwork" : "Seed", round.param.seed);
});

}  // namespace
}  // namespace dusk::test
