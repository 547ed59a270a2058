/*
 * Drives two players, each through its own PilotProcess, and has one act before looking for the
 * effect in the other's game. Rows and profiles are found by the other player's name, so both
 * names are read right after the start. What the screens show is checked against the server's
 * records through edit, whose first argument picks the player, and the friendship case repeats its
 * main checks after both have logged in anew.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/TwoPlayers.h"
#include "rules/protocol/PackRow.h"
#include "rules/protocol/commands/Friends.h"
#include "server/dispatch/Call.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

using FriendsBetweenPlayers = TwoPlayers;

// Asks the running game for its state, so this is the silver that the client believes it has, not
// the server's figure.
int silverOf(PilotProcess& player) {
  return static_cast<int>(*player.run("state")["user"]["Coin"].as<std::int64_t>());
}

TEST_F(FriendsBetweenPlayers, TwoPlayersBecomeFriendsGiveFlowersAndSeeEachOthersHeroes) {
  start({.voice = false});
  const std::string firstName = nameOf(0), secondName = nameOf(1);

  first().play({"tap Button_friend", "wait 1.5", "tap addFriend_Image", "wait 1"});
  tapInRowOf(first(), secondName, "add_Button");
  EXPECT_TRUE(first().sees("\"已发送添加申请，请等待对方同意！\""));

  // The second opens the request list only after the first has asked, so the request is already
  // there to be accepted.
  second().play({"tap Button_friend", "wait 1.5", "tap requestList_Image", "wait 1"});
  tapInRowOf(second(), firstName, "accept_Button");
  EXPECT_TRUE(second().sees("\"1/20\""));

  // Five free flowers, then one for silver.
  first().play({"tap FriendList_Image", "wait 1"});
  // The baseline for three checks: unchanged after the free flowers, one price lower after the
  // paid one, and still that after the restart.
  const int silver = silverOf(first());
  for (int gift = 0; gift < kFreeFlowersPerDay; ++gift) tapInRowOf(first(), secondName, "given_Button");
  EXPECT_EQ(silverOf(first()), silver);
  tapInRowOf(first(), secondName, "given_Button");
  first().play({"tap confirm_Button", "wait 1"});
  EXPECT_EQ(silverOf(first()), silver - kFlowerSilver);

  second().play({"tap givenRecord_Image", "wait 1"});
  EXPECT_TRUE(second().sees("\"给您赠送了\""));
  EXPECT_TRUE(second().sees(inQuotes(firstName)));
  int received = 0;
  // Read from the second player's own record: the free flowers and the paid one must all have
  // arrived, not just have left the sender.
  edit(1, [&](server::Call& call) { received = call.record<server::Flowers>().Received; });
  EXPECT_EQ(received, kFreeFlowersPerDay + 1);

  // The second looks at the first, dressed as the first is.
  second().play({"tap FriendList_Image", "wait 1"});
  tapInRowOf(second(), firstName, "lookAbout_Button");
  EXPECT_TRUE(second().sees("FriendInfoLayer", 1));
  int worn = 0;
  edit(0, [&](server::Call& call) {
    for (const auto& [id, goods] : call.player().character().Pack) worn += goods.HeroId == kLeadHero;
  });
  int filled = 0;
  for (const char* kind : {"equipCell", "weaponCell"}) {
    for (int slot = 1; slot <= kSlotCount; ++slot)
      filled += second().sees(fmt::format("FriendInfoLayer/{}{}_Image/iconImg", kind, slot));
  }
  EXPECT_EQ(filled, worn);
  // Without this, an undressed hero and a profile with empty cells would agree at 0 and prove
  // nothing.
  EXPECT_GT(worn, 0);

  // Logged in anew, both find the friendship and the silver as the server keeps them.
  for (int player = 0; player < 2; ++player) {
    restart(player);
    // Chosen after the restart, so the reference is to the game that runs now.
    PilotProcess& game = player == 0 ? first() : second();
    game.play({"tap Button_friend", "wait 1.5"});
    EXPECT_TRUE(game.sees(inQuotes(player == 0 ? secondName : firstName))) << game.name;
    EXPECT_TRUE(game.sees("\"1/20\"")) << game.name;
  }
  EXPECT_EQ(silverOf(first()), silver - kFlowerSilver);
  for (PilotProcess* player : {&first(), &second()}) EXPECT_EQ(player->run("state")["errors"].dump(), "[]");
}

TEST_F(FriendsBetweenPlayers, TheChatsNameCardOpensTheProfile) {
  start({.voice = false});
  // The second must speak first: the first opens the name card by tapping the speaker's name in
  // front of that line, written as the name in brackets with a colon after it.
  second().play({"tap Button_chat", "until ListView_content", "wait 1", "tap TextField_content",
                 "type 有人组队吗", "tap Button_send", "wait 0.5"});
  first().play({"tap Button_chat", "until ListView_content", "wait 1",
                fmt::format("tap \"[{}]：\"", nameOf(1)), "until Image_sl_bg", "tap Button_sl_1", "wait 1"});
  EXPECT_TRUE(first().sees("FriendInfoLayer"));
  EXPECT_TRUE(first().sees(inQuotes(nameOf(1))));
  first().play({"tap close_Button", "wait 0.5"});
  EXPECT_FALSE(first().sees("FriendInfoLayer"));
}

}  // namespace
}  // namespace dusk::test
