/*
 * Checks how the shared player data takes in replies from the server and what it then announces.
 * Small JSON patches or a whole entry reply are fed into data(), and listeners on upcalls() record
 * which signals follow and when. Further tests cover the countdown, the walkers drawn for the
 * street and the list of finished guides. Patches are cumulative, so within a test the order of
 * the calls matters.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "core/GameMgr.h"
#include "core/request/socketInit.h"
#include "core/state/FileHelper.h"
#include "core/state/GuideRestore.h"
#include "support/GameTest.h"

namespace dusk {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

using SharedState = test::GameTest;

// Only the keys present in the JSON reach the patch, so a test can leave fields out as a partial
// reply does.
UserPatch patch(std::string_view json) { return wire::decode<UserPatch>(wire::Value::parse(json)); }

TEST_F(SharedState, LoginPayloadIsHandedOutInThreeSteps) {
  login();
  socketInit::create(EnterGame{}, [](const EnterGame::Reply& reply) { data().LoadList = reply; });
  awaitReplies();
  // A copy is needed, because LoadList is emptied when the last step is done. Clearing the token
  // afterwards makes visible when it is set again.
  const EnterGameReply reply = data().LoadList.value();
  data().Token.clear();

  std::string steps;
  upcalls().takeNoticeStates.connect(*this, [&](const auto&) { steps += "notices "; });
  upcalls().takePack.connect(*this, [&](const auto&) { steps += "pack "; });
  upcalls().takeHeroesAndTasks.connect(*this, [&](const auto&) { steps += "heroes "; });
  // The notices go out at once, the pack by 0.15 seconds, the token by 0.25, and the heroes with
  // the final callback by 0.35.
  data().setLoginData([&] { steps += "done"; });
  EXPECT_EQ(steps, "notices ");
  wait(0.15);
  EXPECT_EQ(steps, "notices pack ");
  EXPECT_EQ(data().Token, "");
  wait(0.1);
  EXPECT_EQ(data().Token, reply.Token);
  EXPECT_TRUE(data().LoadList);
  wait(0.1);
  EXPECT_EQ(steps, "notices pack heroes done");
  EXPECT_FALSE(data().LoadList);
  EXPECT_TRUE(FileHelper::Config().Users.contains(data().userList.UId));
}

TEST_F(SharedState, OnlyANewCharacterGetsTheDefaultControls) {
  // The first login makes the character and puts Joystick over the stored Buttons. The second
  // finds the character already there and leaves the setting alone.
  for (const ControlStyle expected : {ControlStyle::Joystick, ControlStyle::Buttons}) {
    FileHelper::setFileData([](LocalSettings& config) { config.DirControl = ControlStyle::Buttons; });
    login();
    EXPECT_EQ(FileHelper::Config().DirControl, expected);
  }
}

TEST_F(SharedState, ClaimedGiftsSurviveEveryMerge) {
  data().setUserData(patch(R"({"VipAward":"1,2","Gold":5})"));
  // The entry that is not a number is dropped and those around it are kept. A patch without the
  // field leaves the list as it was.
  data().setUserData(patch(R"({"VipAward":"1,2,x,4"})"));
  data().setUserData(patch(R"({"Coin":9})"));
  EXPECT_THAT(data().userList.VipAward, ElementsAre(1, 2, 4));
  EXPECT_EQ(data().getGoldNum(), 5);
}

// By whichever reply brings it: a lost refresh after a payment is made good by a later reply.
TEST_F(SharedState, PowerIsWorkedOutAgainOnlyWhenTheArmyBonusTheVipLevelOrTheTitleChanges) {
  int changes = 0;
  upcalls().powerBonusChanged.connect(*this, [&] { ++changes; });
  // The patches build on each other and the expected number is a running total. The first ArmyHurt
  // and the first ArmyLive raise no signal, only a later, different value does, while Vip and
  // Title count at their first change.
  for (const auto& [json, expected] : {std::pair{R"({"ArmyHurt":2})", 0},
                                       {R"({"ArmyHurt":2})", 0},
                                       {R"({"Gold":1})", 0},
                                       {R"({"ArmyHurt":3})", 1},
                                       {R"({"Vip":3,"Gold":2})", 2},
                                       {R"({"Vip":3})", 2},
                                       {R"({"ArmyLive":1})", 2},
                                       {R"({"ArmyLive":4})", 3},
                                       {R"({"Title":26})", 4},
                                       {R"({"Title":26,"Gold":3})", 4}}) {
    data().setUserData(patch(json));
    EXPECT_EQ(changes, expected) << json;
  }
}

TEST_F(SharedState, ThereIsOneCountdownHoweverOftenTheGameIsReset) {
  int ticks = 0;
  upcalls().secondPassed.connect(*this, [&](int) { ++ticks; });
  GameMgr::resetGameData();
  GameMgr::resetGameData();
  wait(3);
  // A countdown left over from an earlier reset would add ticks of its own.
  EXPECT_EQ(ticks, 3);
}

TEST_F(SharedState, StreetShowsThePlayerAndADrawOfTheOthers) {
  const struct {
    size_t stored, fewest, most;
  } cases[] = {{0, 1, 1}, {12, 13, 13}, {13, 10, 14}, {30, 11, 15}};
  // The counts include the player. Up to 12 others are all shown, 12 giving 13; from 13 on a
  // random part is drawn, so a hundred draws are made to meet both the smallest and the largest
  // size.
  for (const auto& [stored, fewest, most] : cases) {
    data().setPasserbysData(std::vector<Passerby>(stored));
    std::set<size_t> counts;
    for (int draw = 0; draw < 100; ++draw) {
      const std::vector<HubWalker> walkers = data().getPasserbysData();
      counts.insert(walkers.size());
      EXPECT_TRUE(walkers[0].IsRole);
    }
    EXPECT_EQ(std::pair(*counts.begin(), *counts.rbegin()), std::pair(fewest, most));
  }
  for (const HubWalker& walker : data().PasserbysList) {
    EXPECT_THAT(walker.x, AllOf(Ge(220), Le(2000)));
    EXPECT_THAT(walker.y, AllOf(Ge(131), Le(140)));
    // The lower a walker stands, the higher its tag: y 131 gives 19 and y 140 gives 10.
    EXPECT_EQ(walker.tag, 150 - walker.y);
  }
}

TEST(GuideRestore, FinishedGuidesBringTheirLinkedOnes) {
  std::vector<int> kinds(43);
  std::iota(kinds.begin(), kinds.end(), 101);
  // Guide n has kind 100 + n, except that 7 and 25 get kinds that count as finished without any
  // progress.
  kinds[7 - 1] = 11;
  kinds[25 - 1] = 30;
  EXPECT_THAT(finishedGuides(kinds, {}), ElementsAre(7, 25));
  // The kinds 114, 135 and 105 stand for guides 14, 35 and 5. The guides 15, 24 and 34 come in
  // only through their links.
  EXPECT_THAT(finishedGuides(kinds, std::vector{114, 135, 105}), ElementsAre(5, 7, 14, 15, 24, 25, 34, 35));
}

}  // namespace
}  // namespace dusk
