/*
 * Runs two players' games side by side and checks that what one says in the chat window appears on
 * the other's screen. With the voice service, messages reach an open window within two seconds,
 * and the service's callbacks, playbacks and errors are read from each game's state. Without it,
 * the window shows others' messages only when it is opened again. Index 0 is the first player and
 * 1 the second wherever a name, a quit or a restart is asked for.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "journeys/TwoPlayers.h"

namespace dusk::test {
namespace {

using ChatJourney = TwoPlayers;

// Counts the recordings played so far. The values are dereferenced unchecked, so this needs a game
// whose state reports voice figures.
int played(PilotProcess& player) {
  return static_cast<int>(*player.run("state")["voice"]["played"].as<std::int64_t>());
}

TEST_F(ChatJourney, PlayersTalkInTheWorldAndPrivatelyWithTextAndVoice) {
  start({.voice = true});
  first().play({"tap Button_chat", "until ListView_content", "wait 1"});
  // Both windows are open before anyone speaks, so a message can only appear by being delivered
  // and not by being fetched on opening.
  second().play({"tap Button_chat", "until ListView_content", "wait 1"});

  say(first(), "大家好，今晚守住东门！");
  EXPECT_TRUE(second().sees(inQuotes("大家好，今晚守住东门！"), 2))
      << "a world message takes no more than 2 s";
  say(second(), "收到，马上就来");
  EXPECT_TRUE(first().sees(inQuotes("收到，马上就来"), 2));

  // The first player opens the second's card from the name and talks to it alone.
  // The first player looks at the second's profile from the name's card, then talks to it alone.
  first().play({fmt::format("tap {}", inQuotes(fmt::format("[{}]：", nameOf(1)))), "until Image_sl_bg",
                "tap Button_sl_1", "until FriendInfoLayer 2", "wait 0.5", "tap close_Button", "wait 0.5",
                "tap Button_sl_3", "wait 0.5"});
  say(first(), "只告诉你一个人");
  // The private line is headed by the sender's name, as the receiver sees it.
  EXPECT_TRUE(second().sees(inQuotes(fmt::format("[{}]对您说：", nameOf(0))), 2));
  EXPECT_TRUE(second().sees(inQuotes("只告诉你一个人")));

  // A voice message: held, uploaded, delivered and played from the service.
  first().play({"tap Button_changeType", "hold Button_shuohua 1.5", "wait 1"});
  second().play({"until Button_openAudio 3", "wait 0.5"});
  // Taken before the tap, so that exactly one more playback is expected, whatever was played
  // earlier.
  const int before = played(second());
  second().play({"tap Button_openAudio", "wait 0.2"});
  EXPECT_EQ(played(second()), before + 1);
  EXPECT_TRUE(*second().run("state")["voice"]["playing"].as<bool>());
  // The button was held for 1.5 s, so a recording that still plays after 0.2 s must have ended 2 s
  // later.
  second().play({"wait 2"});
  EXPECT_FALSE(*second().run("state")["voice"]["playing"].as<bool>()) << "a playback ends with its recording";
  for (PilotProcess* player : {&first(), &second()}) {
    EXPECT_EQ(player->run("state")["errors"].dump(), "[]") << player->name;
  }
}

// Lists the voice callbacks in the order they were made; the list is empty if the state has none.
// The state is kept in a variable because the array pointer refers into it.
std::vector<std::string> made(PilotProcess& player) {
  std::vector<std::string> names;
  const wire::Value state = player.run("state");
  if (const auto* all = state["voice"]["made"].as<wire::Value::Array>()) {
    for (const wire::Value& name : *all) names.push_back(*name.as<std::string>());
  }
  return names;
}

TEST_F(ChatJourney, WhatCameWhileAPlayerWasAwayIsAnnouncedAtItsNextLogin) {
  start({.voice = true});
  first().play({"tap Button_chat", "until ListView_content", "wait 1"});
  second().play({"tap Button_chat", "until ListView_content", "wait 1"});
  say(second(), "我先下线了");
  // The private talk is opened from the sender's name in the window, so this message must have
  // arrived before the second player leaves.
  ASSERT_TRUE(first().sees(inQuotes("我先下线了"), 2));
  first().play({fmt::format("tap {}", inQuotes(fmt::format("[{}]：", nameOf(1)))), "until Image_sl_bg",
                "tap Button_sl_3", "wait 0.5"});

  // The second player's game goes without a word to the voice service.
  quit(1);
  // Sent while the second player's game is down, so it can only be learnt of at the next login.
  say(first(), "等你回来");
  restart(1);
  const auto login = made(second());
  const std::vector<std::string> expected{"cpLoginCallBack 0", "channelLoginCallBack 0",
                                          "channelChangeCallBack 0", "gVoiceYunNoticeRecv 1",
                                          "gVoiceFriendRecv"};
  // Looks for the five callbacks as one unbroken run: others may come before or after, but none in
  // between, and the order counts.
  const auto begins = std::ranges::search(login, expected);
  EXPECT_FALSE(begins.empty()) << fmt::format("{}", fmt::join(login, ", "));
  second().play({"tap Button_chat", "until ListView_content", "wait 1"});
  EXPECT_TRUE(second().sees(inQuotes("等你回来")));

  // The channel list and the world's latest messages, which no screen asks for, are answered in order.
  second().play({"voice history 1 10", "voice channels", "voice history 2 10", "wait 0.5"});
  const auto asked = made(second());
  // Guards the step back by three from the end, which needs at least three entries.
  ASSERT_GE(asked.size(), 3u);
  // Only the last three entries are compared, since the login's callbacks stand before them. They
  // answer the three requests in turn: one message for the first history, the channel list, and
  // none for the second history.
  EXPECT_THAT(std::vector(asked.end() - 3, asked.end()),
              testing::ElementsAre("gVoiceHistoryChannelRecv 1", "channelChangeCallBack 0",
                                   "gVoiceHistoryChannelRecv 0"))
      << "the world holds the one message; the player has no army";
  for (PilotProcess* player : {&first(), &second()}) {
    EXPECT_EQ(player->run("state")["errors"].dump(), "[]") << player->name;
  }
}

TEST_F(ChatJourney, WithoutVoiceChatRunsOnTheServerAlone) {
  start({.voice = false});
  first().play({"tap Button_chat", "until ListView_content", "wait 1"});
  say(first(), "有人在吗");
  // The second player opens the window after the first has spoken, so the opening itself brings
  // the message.
  second().play({"tap Button_chat", "until ListView_content", "wait 1"});
  EXPECT_TRUE(second().sees(inQuotes("有人在吗")));
  say(second(), "我在");
  // Nothing tells an open window of others' messages; the next opening brings them.
  EXPECT_FALSE(first().sees(inQuotes("我在"), 2));
  first().play({"tap Button_close", "wait 0.5", "tap Button_chat", "until ListView_content", "wait 1"});
  EXPECT_TRUE(first().sees(inQuotes("我在")));

  first().play({fmt::format("tap {}", inQuotes(fmt::format("[{}]：", nameOf(1)))), "until Image_sl_bg",
                "tap Button_sl_3", "wait 0.5"});
  say(first(), "私下说一句");
  // A private message also waits for the window to be opened again.
  second().play({"tap Button_close", "wait 0.5", "tap Button_chat", "until ListView_content", "wait 1"});
  EXPECT_TRUE(second().sees(inQuotes(fmt::format("[{}]对您说：", nameOf(0)))));

  // The talk button does nothing.
  first().play({"tap Button_changeType", "hold Button_shuohua 1", "wait 1"});
  EXPECT_FALSE(first().sees("Image_audio_action"));
  EXPECT_FALSE(second().sees("Button_openAudio", 1));
}

}  // namespace
}  // namespace dusk::test
