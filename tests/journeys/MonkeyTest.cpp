#include <fmt/format.h>

#include "BackpackJourney.h"
#include "core/native/NativeBridge.h"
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

struct Round {
  int seed;
  bool badNetwork;
};

std::vector<Round> rounds() {
  std::vector<Round> all;
  for (int seed = 1; seed <= kSeeds; ++seed) all.insert(all.end(), {{seed, false}, {seed, true}});
  return all;
}

class Monkey : public BackpackJourney, public testing::WithParamInterface<Round> {};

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

using MonkeyEnding = BackpackJourney;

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
  ASSERT_TRUE(isDrawn("Button_retry"));
  ASSERT_FALSE(sees("Button_retry"));
  endAndCompare();
}

}  // namespace
}  // namespace dusk::test
