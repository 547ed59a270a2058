#include <fmt/format.h>

#include <set>

#include "BackpackJourney.h"
#include "core/native/NativeBridge.h"
#include "core/request/RequestLayer.h"
#include "core/request/socketInit.h"
#include "core/state/Tables.h"
#include "hub/scene/IndexScene.h"
#include "rules/protocol/commands/Recharge.h"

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
// Leaving the screens may uncover a command that waits to be sent again; each round of the ending sends it.
constexpr int kEndingRounds = 3;

struct Round {
  int seed;
  bool badNetwork;
};

std::vector<Round> rounds() {
  std::vector<Round> all;
  for (int seed = 1; seed <= kSeeds; ++seed) all.insert(all.end(), {{seed, false}, {seed, true}});
  return all;
}

class MonkeyJourney : public BackpackJourney {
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

  // Plays on a good network until nothing waits, leaves as a player would, and compares with the server. The
  // host's sheets lie over everything, the retry overlay too, so a command that lost its answer below one is
  // sent again only once the screens, and the sheet with them, are left.
  void endAndCompare() {
    network->spoilAtRandom(std::nullopt);
    for (int round = 0; round < kEndingRounds; ++round) {
      resendWhatWaits();
      leaveBattle();
      resendWhatWaits();
      leaveScreens();
      if (RequestLayer::getInstance().isIdle()) break;
    }
    ASSERT_TRUE(RequestLayer::getInstance().isIdle()) << "a command still waits for its answer";
    expectSameAfterLogin();
  }
};

class Monkey : public MonkeyJourney, public testing::WithParamInterface<Round> {};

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
  endAndCompare();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::ValuesIn(rounds()), [](const auto& round) {
  return fmt::format("{}{}", round.param.badNetwork ? "BadNetwork" : "Seed", round.param.seed);
});

using MonkeyEnding = MonkeyJourney;

// Opens an order and the host's sheet that pays it, as the recharge screen does.
void orderGold(int package) {
  const RechargeRow& row = tables().Recharge.at(package);
  socketInit::create(CreateOrder{row.Id}, [row](const CreateOrder::Reply& reply) {
    NativeBridge::createPay(row.Id, row.Rmb, fmt::format("{}黄金", row.Gold), reply.OrderId);
  });
}

// Two sheets stand open, as two fingers can leave them; the upper one is paid, and the command after it loses
// its answer below the other sheet, so the gold that was paid for is not yet shown. The ending sends that
// command again once it has left the sheet.
TEST_F(MonkeyEnding, ACommandThatWaitsBelowAPaymentSheetIsSentAgainOnceTheSheetIsLeft) {
  useFaultyNetwork();
  play("account 60");
  logIn();
  orderGold(6);
  play("wait 1");
  orderGold(5);
  play("wait 1");
  network->dropReply();
  play({"tap hostConfirm_Button", "wait 5"});
  ASSERT_TRUE(sees("HostSheet"));
  ASSERT_TRUE(sees("Button_retry"));
  endAndCompare();
}

}  // namespace
}  // namespace dusk::test
