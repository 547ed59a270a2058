/*
 * Checks naming, guide reports and gift codes by sending commands to the test server and reading
 * the player back afterwards. `login("second")` changes the player that later commands act for,
 * and state carries over from one step of a test to the next, so the steps depend on their order.
 */
#include "rules/protocol/commands/Profile.h"

#include <gmock/gmock.h>

#include "rules/protocol/commands/Guide.h"
#include "server/dispatch/Call.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using ProfileTest = ServerTest;

TEST_F(ProfileTest, TheFirstNameIsFreeOnlyUntilTheTutorialBattleIsOver) {
  const int gold = character().User.Gold;
  const std::string name = send(GetRandomName{}).Name;
  EXPECT_EQ(send(SetName{NamingKind::First, name}).Gold, gold);
  EXPECT_EQ(login().User.Name, name);

  send(ReportGuide{GUIDE_TYPE.front()});
  EXPECT_EQ(refusal(SetName{NamingKind::First, "免费"}), ErrorCode::BadParameters);
}

TEST_F(ProfileTest, ARenameTakesACardOrElseGold) {
  edit([](server::Call& call) {
    // With one card and kRenameGold + 1 gold, the first rename takes the card, the second leaves 1
    // gold, and the third falls short.
    call.player().user().Gold = kRenameGold + 1;
    call.player().grant(item::kRenameCard, 1);
  });
  EXPECT_EQ(send(SetName{NamingKind::Rename, "甲"}).Gold, kRenameGold + 1);
  EXPECT_EQ(send(SetName{NamingKind::Rename, "Scout_7"}).Gold, 1);
  EXPECT_EQ(refusal(SetName{NamingKind::Rename, "丙"}), ErrorCode::GoldShort);
  EXPECT_EQ(character().User.Name, "Scout_7");
}

TEST_F(ProfileTest, ARefusedNameCostsNothing) {
  send(SetName{NamingKind::First, "先来的"});
  login("second");
  const UserRecord before = character().User;
  EXPECT_EQ(refusal(SetName{NamingKind::Rename, "先来的"}), ErrorCode::NameTaken);
  // The last name has nine characters; the others fail through emptiness, blanks, markup or a line
  // break.
  for (const char* name : {"", "a b", "\u3000", "<red>x</red>", "a\nb", "一二三四五六七八九"}) {
    EXPECT_EQ(refusal(SetName{NamingKind::Rename, name}), ErrorCode::NameUnfit) << name;
  }
  EXPECT_EQ(character().User.Gold, before.Gold);
  EXPECT_EQ(character().User.Name, before.Name);
}

TEST_F(ProfileTest, AGuideIsStoredOnce) {
  // Guide 4 is reported twice but stored once, and the order of first reports is kept.
  for (const int id : {4, 1001, 4}) send(ReportGuide{id});
  EXPECT_EQ(refusal(ReportGuide{5}), ErrorCode::BadParameters);
  EXPECT_THAT(login().GuideIds, testing::ElementsAre(4, 1001));
}

TEST_F(ProfileTest, AGiftCodeWorksOnceForEachPlayer) {
  EXPECT_EQ(refusal(RedeemCode{"nothing"}), ErrorCode::GiftCodeUnknown);
  EXPECT_THAT(send(RedeemCode{"duskline"}).goods(), testing::Not(testing::IsEmpty()));
  restartServer();
  login();
  // The use outlasts a restart, and upper case finds the code redeemed in lower case.
  EXPECT_EQ(refusal(RedeemCode{"DUSKLINE"}), ErrorCode::GiftCodeUsed);
  login("second");
  EXPECT_EQ(refusal(RedeemCode{"DUSKLINE"}), std::nullopt);
}

}  // namespace
}  // namespace dusk::test
