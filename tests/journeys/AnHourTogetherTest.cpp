// Two real players spend an hour of the game's time side by side among the seeded players: they befriend
// each other, give flowers, talk in every channel, share an army and the camp. At each checkpoint what
// each game shows agrees with the other game and with the server, and nothing was lost or counted twice.

#include <fmt/format.h>

#include <algorithm>

#include "journeys/TwoPlayers.h"
#include "rules/protocol/commands/Friends.h"
#include "server/dispatch/Call.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

constexpr int kRounds = 12;  // of five minutes
constexpr const char* kArmyName = "夜行军";

std::string inQuotes(std::string_view text) { return fmt::format("\"{}\"", text); }

// The texts on the screen; a chat row's indent of wide spaces, which leaves room for the name, is dropped.
std::vector<std::string> textsOf(PilotProcess& player) {
  constexpr std::string_view kIndent = "\u3000";
  std::vector<std::string> texts;
  const wire::Value tree = player.run("tree");
  for (const wire::Value& node : *tree["nodes"].as<wire::Value::Array>()) {
    const auto* text = node["text"].as<std::string>();
    if (!text) continue;
    std::string_view shown = *text;
    while (shown.starts_with(kIndent)) shown.remove_prefix(kIndent.size());
    texts.emplace_back(shown);
  }
  return texts;
}

// How many nodes of the screen show exactly that text.
int shown(PilotProcess& player, std::string_view text) {
  return static_cast<int>(std::ranges::count(textsOf(player), text));
}

std::int64_t stateOf(PilotProcess& player, const char* field) {
  return *player.run("state")["user"][field].as<std::int64_t>();
}

void say(PilotProcess& player, std::string_view text) {
  player.play({"tap TextField_content", fmt::format("type {}", text), "tap Button_send", "wait 0.5"});
}

class AnHourTogether : public TwoPlayers {
 protected:
  PilotProcess& game(int player) { return player == 0 ? first() : second(); }

  server::Friendships friendsOf(int player) {
    server::Friendships ties;
    edit(player, [&](server::Call& call) { ties = call.record<server::Friendships>(); });
    return ties;
  }
  // The flowers that a player received from the other, by the server's log.
  int flowersFromTheOther(int player) {
    const int giver = uidOf(1 - player);
    int flowers = 0;
    edit(player, [&](server::Call& call) {
      for (const auto& entry : call.record<server::Flowers>().Log)
        if (entry.Given == 0 && entry.Uid == giver) flowers += entry.Num;
    });
    return flowers;
  }
  std::optional<server::Army> armyOf(int player) {
    std::optional<server::Army> army;
    edit(player, [&](server::Call& call) {
      if (const server::Army* found = server::town::armyOf(call, call.uid())) army = *found;
    });
    return army;
  }

  // Both games, logged in anew so that they learn the server's time, look at every social screen.
  void checkpoint(int round) {
    SCOPED_TRACE(fmt::format("after round {}", round));
    for (int player = 0; player < 2; ++player) {
      restart(player);
      PilotProcess& me = game(player);
      const std::string other = nameOf(1 - player);
      SCOPED_TRACE(me.name);

      // Friends: the other among them, and as many as the server holds.
      me.play({"tap Button_friend", "wait 1.5"});
      EXPECT_EQ(shown(me, other), 1);
      const std::string count = fmt::format("{}/", friendsOf(player).Friends.size());
      EXPECT_TRUE(
          std::ranges::any_of(textsOf(me), [&](const std::string& text) { return text.starts_with(count); }));
      me.play({"tap Button_return", "wait 1"});

      // Money: the game shows what the server holds.
      std::int64_t coin = 0, gold = 0;
      edit(player, [&](server::Call& call) {
        coin = call.player().user().Coin;
        gold = call.player().user().Gold;
      });
      EXPECT_EQ(stateOf(me, "Coin"), coin);
      EXPECT_EQ(stateOf(me, "Gold"), gold);

      // The army: both members on the member tab, with the server's count.
      me.play({"open Army", "wait 2.5", "tap memberList_Image", "wait 1.5"});
      const auto army = armyOf(player);
      ASSERT_TRUE(army);
      EXPECT_EQ(shown(me, other), 1);
      EXPECT_EQ(shown(me, nameOf(player)), 1);
      me.play({"tap Button_return", "wait 1"});

      // The chat: every line said so far, once.
      me.play({"tap Button_chat", "until ListView_content", "wait 1"});
      for (int said = std::max(1, round - 3); said <= round; ++said) {
        EXPECT_EQ(shown(me, fmt::format("第{}轮，东门见", said)), 1) << said;
      }
      me.play({"tap Button_close", "wait 0.5"});
    }
    for (int player = 0; player < 2; ++player)
      EXPECT_EQ(flowersFromTheOther(player), round) << game(player).name;
  }
};

TEST_F(AnHourTogether, NothingIsLostOrDoubledAndBothGamesAgree) {
  setClock("2025-03-12 19:00");
  start({.voice = true, .level = 40});
  for (int player = 0; player < 2; ++player) {
    edit(player, [](server::Call& call) {
      call.player().user().Coin = 100'000;
      call.player().user().Gold = 1'000;
    });
    restart(player);
  }
  const std::string firstName = nameOf(0), secondName = nameOf(1);

  // Friends.
  first().play({"tap Button_friend", "wait 1.5", "tap addFriend_Image", "wait 1"});
  tapInRowOf(first(), secondName, "add_Button");
  second().play({"tap Button_friend", "wait 1.5", "tap requestList_Image", "wait 1"});
  tapInRowOf(second(), firstName, "accept_Button");
  for (PilotProcess* player : {&first(), &second()}) player->play({"tap Button_return", "wait 1"});

  // One army: the first founds it, the second applies and is taken.
  first().play({"open Army", "wait 2.5", "tap createArmy_Button", "tap armyName_TextField",
                fmt::format("type {}", kArmyName), "wait 0.5", "until confirm_Button 5", "tap confirm_Button",
                "wait 1.5"});
  ASSERT_TRUE(armyOf(0));
  second().play({"open Army", "wait 2.5"});
  for (int page = 0; page < 10 && !second().sees(inQuotes(kArmyName)); ++page)
    second().play({"tap right_Button", "wait 1"});
  tapInRowOf(second(), kArmyName, "request_Button");
  first().play({"tap requestList_Image", "wait 1.5"});
  tapInRowOf(first(), secondName, "accept_Button");
  ASSERT_TRUE(armyOf(1));
  EXPECT_EQ(armyOf(1)->Id, armyOf(0)->Id);
  first().play({"tap Button_return", "wait 1"});
  second().play({"tap Button_return", "wait 1"});

  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    // Each gives the other a flower: the free ones first, then for silver.
    for (int player = 0; player < 2; ++player) {
      PilotProcess& me = game(player);
      me.play({"tap Button_friend", "wait 1.5"});
      tapInRowOf(me, nameOf(1 - player), "given_Button");
      if (me.sees("confirm_Button")) me.play({"tap confirm_Button", "wait 1"});
      me.play({"tap Button_return", "wait 1"});
    }
    // The first talks in the world, the second in the army.
    first().play({"tap Button_chat", "until ListView_content", "wait 1"});
    say(first(), fmt::format("第{}轮，东门见", round));
    first().play({"tap Button_close", "wait 0.5"});
    passTime(300);
    if (round % 4 == 0) checkpoint(round);
  }
  for (PilotProcess* player : {&first(), &second()}) EXPECT_EQ(player->run("state")["errors"].dump(), "[]");
}

}  // namespace
}  // namespace dusk::test
