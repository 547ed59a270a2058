/*
 * Reads what two running games show and compares it with each other and with the server's records.
 * Small readers copy records out through edit(); the check methods walk one game through its
 * screens. checkArmy() also stores what each game showed in memberRows, cityScores and
 * armyScreens, and checkpoint() compares these only after both players have been through all
 * checks. Players are numbered 0 and 1, so 1 - player is the other one.
 */
#include "journeys/AnHourTogether.h"

#include <fmt/format.h>

#include <algorithm>

#include "rules/protocol/commands/Friends.h"
#include "rules/protocol/wire/Codec.h"
#include "server/dispatch/Call.h"
#include "server/world/Town.h"

namespace dusk::test {
namespace {

// The rows of a flower record tab, newest first.
std::vector<FlowerRow> flowerRowsOf(const std::vector<std::string>& texts) {
  // Finds a row by its fixed words and takes the name and number around them: "晨星", "给您赠送了", "3"
  // becomes (0, "晨星", 3), and "您给", "晨星", "赠送了", "3" becomes (1, "晨星", 3).
  std::vector<FlowerRow> rows;
  // Starting at 1 and stopping before the last text guarantees a neighbour on both sides. Lists of
  // fewer than three texts give no rows.
  for (std::size_t at = 1; at + 1 < texts.size(); ++at) {
    if (texts[at] == "给您赠送了") rows.emplace_back(0, texts[at - 1], std::stoi(texts[at + 1]));
    if (texts[at] == "赠送了" && at >= 2 && texts[at - 2] == "您给")
      rows.emplace_back(1, texts[at - 1], std::stoi(texts[at + 1]));
  }
  return rows;
}

}  // namespace

std::int64_t stateOf(PilotProcess& player, const char* field) {
  // The field has to hold an integer, as the result of as() is dereferenced unchecked.
  return *player.run("state")["user"][field].as<std::int64_t>();
}

std::string worldLine(int round) { return fmt::format("第{}轮，东门见", round); }
std::string armyLine(int round) { return fmt::format("军队第{}轮集合", round); }
std::string whisper(int round) { return fmt::format("第{}轮的悄悄话", round); }
// True in rounds 1, 4, 7 and 10.
bool whispersIn(int round) { return round % 3 == 1; }

// Returns a snapshot: later changes on the server do not reach it, so callers ask again after each
// step that may change the list.
server::Friendships AnHourTogether::friendsOf(int player) {
  server::Friendships ties;
  edit(player, [&](server::Call& call) { ties = call.record<server::Friendships>(); });
  return ties;
}

int AnHourTogether::flowersFromTheOther(int player) {
  const int giver = uidOf(1 - player);
  int flowers = 0;
  edit(player, [&](server::Call& call) {
    // Given is 0 for flowers received and 1 for flowers given, and both kinds share one log.
    for (const auto& entry : call.record<server::Flowers>().Log)
      if (entry.Given == 0 && entry.Uid == giver) flowers += entry.Num;
  });
  return flowers;
}

std::vector<FlowerRow> AnHourTogether::flowerLogOf(int player, std::size_t count) {
  std::vector<FlowerRow> rows;
  edit(player, [&](server::Call& call) {
    const auto& log = call.record<server::Flowers>().Log;
    // New entries stand at the end of the log, so it is read backwards to match the order of the
    // tab.
    for (auto entry = log.rbegin(); entry != log.rend() && rows.size() < count; ++entry)
      rows.emplace_back(entry->Given, call.player(entry->Uid).user().Name, entry->Num);
  });
  return rows;
}

std::int64_t AnHourTogether::coinOf(int player) {
  std::int64_t coin = 0;
  edit(player, [&](server::Call& call) { coin = call.player().user().Coin; });
  return coin;
}

std::string AnHourTogether::nameOfUid(int uid) {
  std::string name;
  // The call of player 0 serves for looking up anyone by uid.
  edit(0, [&](server::Call& call) { name = call.player(uid).user().Name; });
  return name;
}

std::optional<server::Army> AnHourTogether::armyOf(int player) {
  std::optional<server::Army> army;
  edit(player, [&](server::Call& call) {
    // The army is copied while the call is still alive; a player without one gives an empty
    // optional.
    if (const server::Army* found = server::town::armyOf(call, call.uid())) army = *found;
  });
  return army;
}

void AnHourTogether::fiveMinutesPass() {
  // The server's 300 seconds and the games' five minutes have to stay equal, or the clocks would
  // drift apart with every round.
  passTime(300);
  for (PilotProcess* player : {&first(), &second()}) player->play({"clock +5m", "wait 1"});
}

void AnHourTogether::checkFriends(int player) {
  PilotProcess& me = game(player);
  const std::string other = nameOf(1 - player);
  me.play({"tap Button_friend", "wait 1.5", "tap requestList_Image", "wait 1"});
  // The limit of ten ends the loop even if a request cannot be accepted; the check after it then
  // reports what is left.
  for (int asked = 0; asked < 10 && me.sees("accept_Button"); ++asked)
    me.play({"tap accept_Button", "wait 1"});
  EXPECT_TRUE(friendsOf(player).Requests.empty());
  me.play({"tap FriendList_Image", "wait 1"});
  EXPECT_EQ(shown(me, other), 1);
  for (const int uid : friendsOf(player).Friends) EXPECT_EQ(shown(me, nameOfUid(uid)), 1) << uid;
  // The slash belongs to the prefix: with 3 friends, "3/50" matches but "30/50" does not.
  const std::string count = fmt::format("{}/", friendsOf(player).Friends.size());
  EXPECT_TRUE(
      std::ranges::any_of(textsOf(me), [&](const std::string& text) { return text.starts_with(count); }));
  // The flower records: what passed between the two, as both the server's logs hold it.
  me.play({"tap givenRecord_Image", "wait 1.5"});
  const auto rows = flowerRowsOf(textsOf(me));
  // The next check asks the server for as many rows as the tab showed, so without this minimum an
  // empty tab would pass.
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

void AnHourTogether::checkAccount(int player) {
  PilotProcess& me = game(player);
  wire::Value held;
  // Encoding the server's record puts both sides in the same form, so that the fields can be
  // compared as text.
  edit(player, [&](server::Call& call) { held = wire::encode(call.player().user()); });
  const wire::Value shown = me.run("state")["user"];
  // The loop follows the server's fields; a field that only the game has is not noticed.
  for (const auto& [field, value] : *held.as<wire::Value::Object>())
    EXPECT_EQ(shown[field].dump(), value.dump()) << field;
}

void AnHourTogether::checkArmy(int player) {
  PilotProcess& me = game(player);
  const std::string other = nameOf(1 - player);
  me.play({"open Army", "wait 2.5"});
  // Player 0 founded the army, so only he has applicants to accept.
  if (player == 0) {
    me.play({"tap requestList_Image", "wait 1.5"});
    for (int asked = 0; asked < 10 && me.sees("accept_Button"); ++asked)
      me.play({"tap accept_Button", "wait 1"});
    EXPECT_TRUE(armyOf(0)->Applicants.empty());
  }
  me.play({"tap memberList_Image", "wait 1.5"});
  // Read after the applicants were accepted, so that new members are included.
  const auto army = armyOf(player);
  // A failure here leaves only this method; the checkpoint goes on with the other screens.
  ASSERT_TRUE(army);
  EXPECT_EQ(shown(me, other), 1);
  EXPECT_EQ(shown(me, nameOf(player)), 1);
  // Checkpoints repeat, and without this the rows of the last one would stay in front of the new
  // ones.
  memberRows[player].clear();
  for (const auto& member : army->Members) {
    auto row = rowShowing(me, nameOfUid(member.Uid));
    // The commander's buttons aside.
    std::erase_if(row, [](const auto& entry) { return entry.first.ends_with("_Button"); });
    // Rows are kept in the order of the server's member list, not of the screen, so the same index
    // means the same member for both games.
    memberRows[player].push_back(row);
  }
  me.play({"tap armyFight_Image", "wait 1.5"});
  cityScores[player] = textOn(me, "addScore_Text");
  me.play({"tap armyInfo_Image", "wait 1.5"});
  armyScreens[player] = textsOf(me);
  me.play({"tap Button_return", "wait 1"});
}

void AnHourTogether::checkCamp(int player, int round) {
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
    // If the server has no such training, -1 remains and no text on the screen matches it.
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

void AnHourTogether::checkChat(int player, int round) {
  PilotProcess& me = game(player);
  me.play({"tap Button_chat", "until ListView_content", "wait 1"});
  using Line = std::string (*)(int);
  // Each tab is paired with the function that makes its lines; comparing that pointer below tells
  // the channels apart.
  const std::pair<const char*, Line> channels[] = {{"ListView_m/Button_1", worldLine},
                                                   {"ListView_m/Button_2", armyLine},
                                                   {"ListView_m/Button_3", whisper}};
  for (const auto& [tab, line] : channels) {
    me.play({fmt::format("tap {}", tab), "wait 0.5"});
    const auto lines = textsOfList(me, "ListView_content", "Button_openAudio");
    // The voice message is sent in round 6 of 12 and is expected while that round is among the
    // last four, rounds 6 to 9. Of the checkpoints after rounds 4, 8 and 12, only the one after 8
    // looks for it.
    if (line == worldLine && round - 3 <= kRounds / 2 && kRounds / 2 <= round) {
      EXPECT_EQ(std::ranges::count(lines, "Button_openAudio"), 1) << "the one voice message";
    }
    // The last four rounds: after round 8 these are 5 to 8, and of them only 7 has a whisper.
    for (int said = std::max(1, round - 3); said <= round; ++said) {
      if (line == whisper && !whispersIn(said)) continue;
      EXPECT_EQ(std::ranges::count(lines, line(said)), 1)
          << tab << " " << line(said) << " among " << fmt::format("{}", fmt::join(lines, " | "));
    }
  }
  me.play({"tap Button_close", "wait 0.5"});
}

void AnHourTogether::checkpoint(int round, bool anew) {
  SCOPED_TRACE(fmt::format("after round {}{}", round, anew ? ", logged in anew" : ""));
  for (int player = 0; player < 2; ++player) {
    // Each player logs in again right before his own checks, so the screens are built from what
    // the server kept.
    if (anew) restart(player);
    SCOPED_TRACE(game(player).name);
    checkFriends(player);
    checkAccount(player);
    checkArmy(player);
    checkCamp(player, round);
    checkChat(player, round);
  }
  // Each player gives the other one flower a round, so the sum equals the round number; a lost or
  // doubled gift shifts it.
  for (int player = 0; player < 2; ++player)
    EXPECT_EQ(flowersFromTheOther(player), round) << game(player).name;
  // Each member's row, post and points, as both see it.
  ASSERT_EQ(memberRows[0].size(), memberRows[1].size());
  for (std::size_t member = 0; member < memberRows[0].size(); ++member) {
    // Two empty rows would be equal, so an empty one has to fail by itself.
    EXPECT_FALSE(memberRows[0][member].empty()) << member;
    EXPECT_EQ(memberRows[0][member], memberRows[1][member]) << member;
  }
  // The first city's points, as both see them and the server has them.
  int cityPoints = 0;
  edit(0, [&](server::Call& call) {
    const auto& points = server::town::armyOf(call, call.uid())->CityPoints;
    // Without an entry for the city the points stay 0, which is what the screens must then show.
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
    // The points may stand alone or before a slash, and both forms together must occur once: with
    // 20 points, "20" or "20/100" counts, while "120/200" does not.
    EXPECT_EQ(std::ranges::count(screen, fmt::format("{}", army->Gx)) +
                  std::ranges::count_if(screen,
                                        [&](const std::string& text) {
                                          return text.starts_with(fmt::format("{}/", army->Gx));
                                        }),
              1);
  }
}

void AnHourTogether::boardsAgree(const char* button, const char* score) {
  SCOPED_TRACE(button);
  std::string ranks[2], scores[2];
  // Both boards are opened and each player's own line is read first; the boards stay open for the
  // second loop, which pages through the other player's.
  for (int player = 0; player < 2; ++player) {
    game(player).play({fmt::format("tap {}", button), "wait 3"});
    ranks[player] = textOn(game(player), "myRank_AtlasLabel");
    scores[player] = textOn(game(player), "myScore_AtlasLabel");
  }
  for (int player = 0; player < 2; ++player) {
    PilotProcess& other = game(1 - player);
    const std::string name = nameOf(player);
    // Paging goes only to the right, for at most twenty pages, so a missing name ends in a failed
    // comparison instead of an endless loop.
    for (int page = 0; page < 20 && !other.sees(inQuotes(name)); ++page)
      other.play({"tap right_Button", "wait 1"});
    const auto row = rowShowing(other, name);
    // A row without a rank label counts as agreeing, as the player's own rank stands in for it. A
    // missing score gets no such allowance: it is compared as empty text.
    EXPECT_EQ(row.contains("rankNum_AtlasLabel") ? row.at("rankNum_AtlasLabel") : ranks[player],
              ranks[player])
        << other.name << " on " << name;
    EXPECT_EQ(row.contains(score) ? row.at(score) : "", scores[player]) << other.name << " on " << name;
  }
  for (PilotProcess* player : {&first(), &second()}) player->play({"tap Button_return", "wait 1"});
}

}  // namespace dusk::test
