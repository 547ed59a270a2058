// Two real players spend an hour of the game's time side by side among the seeded players: they befriend
// each other, give flowers, talk in every channel, share an army and the camp, and meet in the arena. At each
// checkpoint what each game shows agrees with the other game and with the server, and nothing was lost or
// counted twice.

#include <fmt/format.h>

#include <algorithm>
#include <tuple>

#include "journeys/TwoPlayers.h"
#include "rules/protocol/commands/Army.h"
#include "rules/protocol/commands/Camp.h"
#include "rules/protocol/commands/Friends.h"
#include "server/dispatch/Call.h"
#include "server/world/PostOffice.h"
#include "server/world/Town.h"
#include "server/world/TownRecords.h"

namespace dusk::test {
namespace {

constexpr int kRounds = 12;             // of five minutes
constexpr int kFirstRoundOfTheDay = 7;  // after midnight
constexpr int kCityRound = 4;           // with a whisper to the fighter
constexpr const char* kArmyName = "夜行军";
constexpr int kSilver = 100'000;
constexpr int kMailSilver = 2'000;
constexpr int kGold = 1'000;

std::string inQuotes(std::string_view text) { return fmt::format("\"{}\"", text); }

std::int64_t stateOf(PilotProcess& player, const char* field) {
  return *player.run("state")["user"][field].as<std::int64_t>();
}

void say(PilotProcess& player, std::string_view text) {
  player.play({"tap TextField_content", fmt::format("type {}", text), "tap Button_send", "wait 0.5"});
}

std::string worldLine(int round) { return fmt::format("第{}轮，东门见", round); }
std::string armyLine(int round) { return fmt::format("军队第{}轮集合", round); }
std::string whisper(int round) { return fmt::format("第{}轮的悄悄话", round); }
bool whispersIn(int round) { return round % 3 == 1; }

// The rows of a flower record tab, newest first, as (given, name, number).
using FlowerRow = std::tuple<int, std::string, int>;
std::vector<FlowerRow> flowerRowsOf(const std::vector<std::string>& texts) {
  std::vector<FlowerRow> rows;
  for (std::size_t at = 1; at + 1 < texts.size(); ++at) {
    if (texts[at] == "给您赠送了") rows.emplace_back(0, texts[at - 1], std::stoi(texts[at + 1]));
    if (texts[at] == "赠送了" && at >= 2 && texts[at - 2] == "您给")
      rows.emplace_back(1, texts[at - 1], std::stoi(texts[at + 1]));
  }
  return rows;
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
  // The newest `count` rows of a player's flower log on the server.
  std::vector<FlowerRow> flowerLogOf(int player, std::size_t count) {
    std::vector<FlowerRow> rows;
    edit(player, [&](server::Call& call) {
      const auto& log = call.record<server::Flowers>().Log;
      for (auto entry = log.rbegin(); entry != log.rend() && rows.size() < count; ++entry)
        rows.emplace_back(entry->Given, call.player(entry->Uid).user().Name, entry->Num);
    });
    return rows;
  }
  std::int64_t coinOf(int player) {
    std::int64_t coin = 0;
    edit(player, [&](server::Call& call) { coin = call.player().user().Coin; });
    return coin;
  }
  std::string nameOfUid(int uid) {
    std::string name;
    edit(0, [&](server::Call& call) { name = call.player(uid).user().Name; });
    return name;
  }
  std::optional<server::Army> armyOf(int player) {
    std::optional<server::Army> army;
    edit(player, [&](server::Call& call) {
      if (const server::Army* found = server::town::armyOf(call, call.uid())) army = *found;
    });
    return army;
  }

  // Five minutes go by for the server and the town, and both games see the time move on.
  void fiveMinutesPass() {
    passTime(300);
    for (PilotProcess* player : {&first(), &second()}) player->play({"clock +5m", "wait 1"});
  }

  // Friends: whoever asked meanwhile is taken; then the list is the server's, names and count.
  void checkFriends(int player) {
    PilotProcess& me = game(player);
    const std::string other = nameOf(1 - player);
    me.play({"tap Button_friend", "wait 1.5", "tap requestList_Image", "wait 1"});
    for (int asked = 0; asked < 10 && me.sees("accept_Button"); ++asked)
      me.play({"tap accept_Button", "wait 1"});
    EXPECT_TRUE(friendsOf(player).Requests.empty());
    me.play({"tap FriendList_Image", "wait 1"});
    EXPECT_EQ(shown(me, other), 1);
    for (const int uid : friendsOf(player).Friends) EXPECT_EQ(shown(me, nameOfUid(uid)), 1) << uid;
    const std::string count = fmt::format("{}/", friendsOf(player).Friends.size());
    EXPECT_TRUE(
        std::ranges::any_of(textsOf(me), [&](const std::string& text) { return text.starts_with(count); }));
    // The flower records: what passed between the two, as both the server's logs hold it.
    me.play({"tap givenRecord_Image", "wait 1.5"});
    const auto rows = flowerRowsOf(textsOf(me));
    EXPECT_GE(rows.size(), 4u);
    EXPECT_EQ(rows, flowerLogOf(player, rows.size()));
    me.play({"tap Button_return", "wait 1"});

    // The free flowers left today, on the hall of fame.
    int freeLeft = 0;
    edit(player, [&](server::Call& call) {
      freeLeft = kFreeFlowersPerDay - call.record<server::Flowers>().FreeGiven.in(call.calendar().day());
    });
    me.play({"tap Button_hallOfFame", "wait 3"});
    EXPECT_EQ(textOn(me, "FlowerNum_Text"), fmt::format("{}/{}", freeLeft, kFreeFlowersPerDay));
    me.play({"tap Button_return", "wait 1"});
  }

  // Money: the game shows what the server holds.
  void checkMoney(int player) {
    PilotProcess& me = game(player);
    std::int64_t coin = 0, gold = 0;
    edit(player, [&](server::Call& call) {
      coin = call.player().user().Coin;
      gold = call.player().user().Gold;
    });
    EXPECT_EQ(stateOf(me, "Coin"), coin);
    EXPECT_EQ(stateOf(me, "Gold"), gold);
  }

  // The army: the commander takes whoever applied; every member's row is on the member tab.
  void checkArmy(int player) {
    PilotProcess& me = game(player);
    const std::string other = nameOf(1 - player);
    me.play({"open Army", "wait 2.5"});
    if (player == 0) {
      me.play({"tap requestList_Image", "wait 1.5"});
      for (int asked = 0; asked < 10 && me.sees("accept_Button"); ++asked)
        me.play({"tap accept_Button", "wait 1"});
      EXPECT_TRUE(armyOf(0)->Applicants.empty());
    }
    me.play({"tap memberList_Image", "wait 1.5"});
    const auto army = armyOf(player);
    ASSERT_TRUE(army);
    EXPECT_EQ(shown(me, other), 1);
    EXPECT_EQ(shown(me, nameOf(player)), 1);
    memberRows[player].clear();
    for (const auto& member : army->Members) {
      auto row = rowShowing(me, nameOfUid(member.Uid));
      // The commander's buttons aside.
      std::erase_if(row, [](const auto& entry) { return entry.first.ends_with("_Button"); });
      memberRows[player].push_back(row);
    }
    me.play({"tap armyFight_Image", "wait 1.5"});
    cityScores[player] = textOn(me, "addScore_Text");
    me.play({"tap armyInfo_Image", "wait 1.5"});
    armyScreens[player] = textsOf(me);
    me.play({"tap Button_return", "wait 1"});
  }

  // The camp: instructor and trainee each find the other on the relationship tab.
  void checkCamp(int player, int round) {
    PilotProcess& me = game(player);
    const std::string other = nameOf(1 - player);
    me.play({"open TrainingCamp", "wait 2.5", "tap Relationship_Image", "wait 1.5"});
    EXPECT_EQ(shown(me, other), 1);
    // The training that the instructor opened, for all his trainees, and that the trainee took up, with his
    // progress as the server counts it.
    me.play({"tap Task_Image", "wait 1.5", "tap content_ListView/taskModelCell_Panel#4", "wait 1"});
    if (player == 0) {
      // Opened yesterday for his one trainee, it is still open today: opening it again would buy nothing.
      EXPECT_TRUE(me.sees("doubleAward_Button")) << "the training is open";
    } else {
      int progress = -1;
      edit(1, [&](server::Call& call) {
        for (const auto& training : call.record<server::CampTrainings>().List)
          if (training.TaskId == 4) progress = training.SkillNum;
      });
      EXPECT_TRUE(me.sees("abandon_Button")) << "the training is under way";
      EXPECT_TRUE(me.sees(inQuotes(fmt::format("{}/1200", progress)))) << progress;
      if (round >= kCityRound) {
        EXPECT_GT(progress, 0) << "the kills of the city fight";
      }
    }
    me.play({"tap Button_return", "wait 1"});
  }

  // The chat, channel by channel: each line of the last rounds once.
  void checkChat(int player, int round) {
    PilotProcess& me = game(player);
    me.play({"tap Button_chat", "until ListView_content", "wait 1"});
    using Line = std::string (*)(int);
    const std::pair<const char*, Line> channels[] = {{"ListView_m/Button_1", worldLine},
                                                     {"ListView_m/Button_2", armyLine},
                                                     {"ListView_m/Button_3", whisper}};
    for (const auto& [tab, line] : channels) {
      me.play({fmt::format("tap {}", tab), "wait 0.5"});
      const auto lines = textsOf(me);
      if (line == worldLine && round - 3 <= kRounds / 2 && kRounds / 2 <= round) {
        EXPECT_EQ(countNamed(me, "Button_openAudio"), 1) << "the one voice message";
      }
      for (int said = std::max(1, round - 3); said <= round; ++said) {
        if (line == whisper && !whispersIn(said)) continue;
        EXPECT_EQ(std::ranges::count(lines, line(said)), 1) << tab << " " << line(said);
      }
    }
    me.play({"tap Button_close", "wait 0.5"});
  }

  // Both games look at every social screen, as they have been playing along or logged in anew.
  void checkpoint(int round, bool anew) {
    SCOPED_TRACE(fmt::format("after round {}{}", round, anew ? ", logged in anew" : ""));
    for (int player = 0; player < 2; ++player) {
      if (anew) restart(player);
      SCOPED_TRACE(game(player).name);
      checkFriends(player);
      checkMoney(player);
      checkArmy(player);
      checkCamp(player, round);
      checkChat(player, round);
    }
    for (int player = 0; player < 2; ++player)
      EXPECT_EQ(flowersFromTheOther(player), round) << game(player).name;
    // Each member's row, post and points, as both see it.
    ASSERT_EQ(memberRows[0].size(), memberRows[1].size());
    for (std::size_t member = 0; member < memberRows[0].size(); ++member) {
      EXPECT_FALSE(memberRows[0][member].empty()) << member;
      EXPECT_EQ(memberRows[0][member], memberRows[1][member]) << member;
    }
    // The first city's points, as both see them and the server has them.
    int cityPoints = 0;
    edit(0, [&](server::Call& call) {
      const auto& points = server::town::armyOf(call, call.uid())->CityPoints;
      if (points.contains(1)) cityPoints = points.at(1).in(call.calendar().armyWeek());
    });
    if (round >= kCityRound) {
      EXPECT_EQ(cityPoints, 1) << "the won challenge";
    }
    for (const std::string& score : cityScores)
      EXPECT_TRUE(score.starts_with(fmt::format("{}/", cityPoints))) << score;
    // The army's level and points, as both see them.
    const auto army = armyOf(0);
    ASSERT_TRUE(army);
    for (const auto& screen : armyScreens) {
      EXPECT_EQ(std::ranges::count(screen, fmt::format("{}", army->Gx)) +
                    std::ranges::count_if(screen,
                                          [&](const std::string& text) {
                                            return text.starts_with(fmt::format("{}/", army->Gx));
                                          }),
                1);
    }
  }

  // Each game's own line on a board is the row that the other game shows for that player.
  void boardsAgree(const char* button, const char* score) {
    SCOPED_TRACE(button);
    std::string ranks[2], scores[2];
    for (int player = 0; player < 2; ++player) {
      game(player).play({fmt::format("tap {}", button), "wait 3"});
      ranks[player] = textOn(game(player), "myRank_AtlasLabel");
      scores[player] = textOn(game(player), "myScore_AtlasLabel");
    }
    for (int player = 0; player < 2; ++player) {
      PilotProcess& other = game(1 - player);
      const std::string name = nameOf(player);
      for (int page = 0; page < 20 && !other.sees(inQuotes(name)); ++page)
        other.play({"tap right_Button", "wait 1"});
      const auto row = rowShowing(other, name);
      EXPECT_EQ(row.contains("rankNum_AtlasLabel") ? row.at("rankNum_AtlasLabel") : ranks[player],
                ranks[player])
          << other.name << " on " << name;
      EXPECT_EQ(row.contains(score) ? row.at(score) : "", scores[player]) << other.name << " on " << name;
    }
    for (PilotProcess* player : {&first(), &second()}) player->play({"tap Button_return", "wait 1"});
  }

  std::vector<std::string> armyScreens[2];
  std::string cityScores[2];
  std::int64_t fightSilver = 0;                                   // what the city fight brought
  std::vector<std::map<std::string, std::string>> memberRows[2];  // by the game that shows them
};

TEST_F(AnHourTogether, NothingIsLostOrDoubledAndBothGamesAgree) {
  // The hour runs over midnight, so that the day's counts begin anew halfway.
  setClock("2025-03-12 23:30");
  start({.voice = true, .level = 40});
  for (int player = 0; player < 2; ++player) {
    edit(player, [](server::Call& call) {
      call.player().user().Coin = kSilver;
      call.player().user().Gold = kGold;
      call.record<server::Mailbox>() = {};
      server::post::send(
          call, call.uid(),
          {.Title = "补偿", .Content = "感谢您的耐心等待。", .Rewards = {{item::kSilver, kMailSilver}}});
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

  // And each asks three seeded players of those suggested.
  for (PilotProcess* player : {&first(), &second()}) {
    player->play({"tap Button_friend", "wait 1.5", "tap addFriend_Image", "wait 1"});
    std::vector<std::string> suggested;
    const wire::Value tree = player->run("tree");
    for (const wire::Value& node : *tree["nodes"].as<wire::Value::Array>()) {
      const auto* name = node["text"].as<std::string>();
      if (node["name"] == wire::Value(std::string("name_Text")) && *name != firstName && *name != secondName)
        suggested.push_back(*name);
    }
    ASSERT_GE(suggested.size(), 3u);
    for (int asked = 0; asked < 3; ++asked) tapInRowOf(*player, suggested.at(asked), "add_Button");
    player->play({"tap Button_return", "wait 1"});
  }

  // The first becomes the second's instructor in the camp.
  edit(0, [](server::Call& call) {
    call.player().raiseTo(kLeadHero, 60);
    call.record<server::CampTies>().TrainNum = 10000;  // first in the camp's ranking
  });
  restart(0);
  second().play({"open TrainingCamp", "wait 2.5"});
  tapInRowOf(second(), firstName, "findTeacher_Button");
  first().play({"open TrainingCamp", "wait 2.5", "tap requestList_Image", "wait 1.5"});
  tapInRowOf(first(), secondName, "accept_Button");
  // He opens his trainee a training, which the trainee takes up.
  first().play({"tap Task_Image", "wait 1.5", "tap content_ListView/taskModelCell_Panel#4", "wait 1",
                "tap openTask_Button", "until confirm_Button 5", "tap confirm_Button", "wait 1.5"});
  second().play({"tap Button_return", "wait 1", "open TrainingCamp", "wait 2.5", "tap Task_Image", "wait 1.5",
                 "tap content_ListView/taskModelCell_Panel#4", "wait 1", "tap accept_Button", "wait 1.5"});
  int trainingState = -1;
  edit(1, [&](server::Call& call) {
    for (const auto& training : call.record<server::CampTrainings>().List)
      if (training.TaskId == 4) trainingState = training.State;
  });
  EXPECT_EQ(trainingState, static_cast<int>(TrainingState::InProgress));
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
  // Each donates silver once.
  second().play({"tap Button_return", "wait 1", "open Army", "wait 2.5"});
  for (PilotProcess* player : {&first(), &second()}) {
    player->play({"tap armyInfo_Image", "wait 1.5", "tap silverDonate_Button", "until confirm_Button 5",
                  "tap confirm_Button", "wait 1.5", "tap Button_return", "wait 1"});
  }
  EXPECT_EQ(armyOf(0)->Gx, 2 * army::kDonationSilverGx);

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
    // The second talks in the army, the first in the world and now and then to the second alone, from the
    // name on his army line.
    const auto talkInTheArmy = [&] {
      second().play(
          {"tap Button_chat", "until ListView_content", "wait 1", "tap ListView_m/Button_2", "wait 0.5"});
      say(second(), armyLine(round));
      second().play({"tap Button_close", "wait 0.5"});
    };
    const auto talkInTheWorld = [&] {
      first().play(
          {"tap Button_chat", "until ListView_content", "wait 1", "tap ListView_m/Button_1", "wait 0.5"});
      say(first(), worldLine(round));
      if (whispersIn(round)) {
        first().play({"tap ListView_m/Button_0", "wait 0.5",
                      fmt::format("tap {}", inQuotes(fmt::format("[{}]：", secondName))), "until Image_sl_bg",
                      "tap Button_sl_3", "wait 0.5"});
        say(first(), whisper(round));
      }
      if (round == kRounds / 2) {
        first().play({"tap Button_changeType", "hold Button_shuohua 1.5", "wait 1", "tap Button_changeType"});
      }
      first().play({"tap Button_close", "wait 0.5"});
    };
    // Once in the hour, while the cities are open before midnight, the second fights for the first city,
    // and his training counts the kills; the first talks meanwhile.
    if (round == kCityRound) {
      fightSilver = -coinOf(1);
      second().play({"open Army", "wait 2.5", "tap armyFight_Image", "wait 1.5", "tap challenge_Button",
                     "until UIBattle 30", "wait 1"});
      talkInTheWorld();
      const wire::Value fought = second().run("fight 400");
      EXPECT_NE(fought["result"], wire::Value("timeout")) << fought.dump();
      second().play({"until Button_getReward 30", "tap Button_getReward", "until ArmyLayer 30", "wait 1",
                     "tap Button_return", "wait 1"});
      fightSilver += coinOf(1);
      talkInTheArmy();
    } else {
      talkInTheArmy();
      talkInTheWorld();
    }
    fiveMinutesPass();
    if (round % 4 == 0) checkpoint(round, false);
  }
  checkpoint(kRounds, true);
  boardsAgree("Button_hallOfFame", "flower_Text");
  boardsAgree("Button_rank", "lv_Text");
  // Every flower received is counted once, whoever gave it.
  for (int player = 0; player < 2; ++player) {
    int received = 0, logged = 0;
    edit(player, [&](server::Call& call) {
      const auto& flowers = call.record<server::Flowers>();
      received = flowers.Received;
      for (const auto& entry : flowers.Log) logged += entry.Given == 0 ? entry.Num : 0;
    });
    EXPECT_EQ(received, logged) << game(player).name;
  }

  // The mail: each claims the one letter, whose silver arrives once.
  for (int player = 0; player < 2; ++player) {
    PilotProcess& me = game(player);
    me.play({"tap Button_mail", "until mailBoxModelCell_Image 5", "tap \"补偿\"", "until get_Button 5",
             "tap get_Button", "wait 1", "until confirm_Button 5", "tap confirm_Button", "wait 1",
             "tap Button_return", "wait 1.5"});
    int left = -1;
    std::int64_t coin = 0;
    edit(player, [&](server::Call& call) {
      left = static_cast<int>(call.record<server::Mailbox>().Mails.size());
      coin = call.player().user().Coin;
    });
    EXPECT_EQ(left, 0) << me.name;
    const int paidFlowers = std::max(0, kFirstRoundOfTheDay - 1 - kFreeFlowersPerDay) +
                            std::max(0, kRounds - kFirstRoundOfTheDay + 1 - kFreeFlowersPerDay);
    EXPECT_EQ(coin, kSilver + kMailSilver - army::kDonationSilver - paidFlowers * kFlowerSilver +
                        (player == 1 ? fightSilver : 0))
        << me.name;
    EXPECT_EQ(stateOf(me, "Coin"), coin) << me.name;
    EXPECT_EQ(stateOf(me, "Gold"), kGold - (player == 0 ? army::kFoundGold + camp::kTrainingGold : 0))
        << me.name;
  }

  // The arena: each fights a copy of the other once; then each sees his score as the server holds it, and
  // among his records both fights with the other, once each.
  // The arena: both stand at the head of the season's ranks, where each challenges the other from his row;
  // then each sees his score as the server holds it, and among his records both fights with the other, once
  // each.
  for (int player = 0; player < 2; ++player) {
    edit(player, [](server::Call& call) {
      auto& standing = call.record<server::ArenaStanding>();
      standing.Season = call.calendar().season();
      standing.Score = 50'000;
    });
  }
  for (int player = 0; player < 2; ++player) {
    PilotProcess& me = game(player);
    openArena(me);
    me.play({"tap rank_Image", "wait 2"});
    tapInRowOf(me, nameOf(1 - player), "challenge_Button");
    me.play({"until UIBattle 30", "wait 1"});
    const wire::Value fought = me.run("fight 400");
    EXPECT_NE(fought["result"], wire::Value("timeout")) << fought.dump();
    me.play({"until left_Button 60", "wait 1", "tap left_Button", "until PvpLayer 30", "wait 2",
             "tap Button_return", "wait 1"});
  }
  int arenaRanks[2] = {}, arenaScores[2] = {};
  for (int player = 0; player < 2; ++player) {
    PilotProcess& me = game(player);
    server::ArenaStanding standing;
    edit(player, [&](server::Call& call) { standing = call.record<server::ArenaStanding>(); });
    const int other = uidOf(1 - player);
    EXPECT_EQ(std::ranges::count(standing.Log, other, &server::ArenaFight::Rival), 2) << me.name;
    EXPECT_EQ(standing.Pending, 0) << me.name;
    openArena(me);
    EXPECT_EQ(textOn(me, "militaryExploits1_Text"), std::to_string(standing.Score)) << me.name;
    me.play({"tap record_Image", "wait 2"});
    EXPECT_EQ(shown(me, nameOf(1 - player)), 2) << me.name;
    me.play({"tap rank_Image", "wait 2"});
    arenaRanks[player] = std::stoi(textOn(me, "myRank_AtlasLabel"));
    arenaScores[player] = standing.Score;
    me.play({"tap Button_return", "wait 1"});
  }
  // The ranks that both games show stand in the order of the scores.
  EXPECT_NE(arenaRanks[0], arenaRanks[1]);
  if (arenaScores[0] != arenaScores[1]) {
    EXPECT_EQ(arenaRanks[0]<arenaRanks[1], arenaScores[0]> arenaScores[1]);
  }
  for (PilotProcess* player : {&first(), &second()}) EXPECT_EQ(player->run("state")["errors"].dump(), "[]");
}

}  // namespace
}  // namespace dusk::test
