#include "server/dispatch/Call.h"
#include "server/model/HubRecords.h"
#include "support/ServerTest.h"

namespace dusk::test {
namespace {

using HubSyncTest = ServerTest;

TEST_F(HubSyncTest, SendsEveryFlagButTheClientsOwnAndOnlyNewerNotices) {
  const auto reply = send(SyncHub{});
  EXPECT_EQ(reply.MailState, 1) << "the welcome waits unread";
  EXPECT_EQ(reply.NewTitle, 0);
  EXPECT_FALSE(reply.ChatState);
  EXPECT_EQ(reply.Coin, character().User.Coin);
  ASSERT_FALSE(reply.GgList.empty());
  EXPECT_TRUE(send(SyncHub{.GgId = reply.GgList.back().Id}).GgList.empty());
}

TEST_F(HubSyncTest, HandsNewsOverOnceAndKeepsATitleUntilTitlesOpen) {
  edit([](server::Call& call) { call.record<server::HubNews>() = {{"first"}, 3}; });
  const auto early = send(SyncHub{});
  EXPECT_EQ(early.Achieve.size(), 1);
  EXPECT_EQ(early.NewTitle, 0);

  edit([](server::Call& call) { call.player().raiseTo(kLeadHero, 4); });
  const auto later = send(SyncHub{});
  EXPECT_TRUE(later.Achieve.empty());
  EXPECT_EQ(later.NewTitle, 3);
  EXPECT_EQ(send(SyncHub{}).NewTitle, 0);
}

TEST_F(HubSyncTest, StoresThePowerOfThePlayersOwnWeaponsOnly) {
  PackId gun{};
  edit([&](server::Call& call) { gun = call.player().wornAt(kLeadHero, kWeaponPositionBase + 1)->Id; });
  send(SyncHub{.Capa = 500, .Hp = 90, .Items = {{gun, 120}, {PackId{9999}, 800}}});
  EXPECT_TRUE(refusal(SyncHub{.Capa = -1}));
  edit([&](server::Call& call) {
    const auto& power = call.record<server::ReportedPower>();
    EXPECT_EQ(power.Capa, 500);
    ASSERT_EQ(power.Weapons.size(), 1);
    EXPECT_EQ(power.Weapons[0].ItemId, gun);
  });
}

}  // namespace
}  // namespace dusk::test
