// Two real players spend an hour of the game's time side by side among the seeded players: they befriend
// each other, give flowers, talk in every channel, share an army and the camp, and meet in the arena. At each
// checkpoint what each game shows agrees with the other game and with the server, and nothing was lost or
// counted twice.

#include <fmt/format.h>

#include "journeys/AnHourTogether.h"
#include "rules/protocol/commands/Army.h"
#include "rules/protocol/commands/Camp.h"
#include "rules/protocol/commands/Friends.h"
#include "server/dispatch/Call.h"
#include "server/world/PostOffice.h"
#include "server/world/Town.h"

namespace dusk::test {
namespace {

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
