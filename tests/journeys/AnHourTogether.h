#pragma once

// Two real players spend an hour of the game's time side by side among the seeded players. This fixture
// reads both games and the server and compares them; the hour itself is played in AnHourTogetherTest.cpp.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "journeys/TwoPlayers.h"
#include "server/world/TownRecords.h"

namespace dusk::test {

inline constexpr int kRounds = 12;             // of five minutes
inline constexpr int kFirstRoundOfTheDay = 7;  // after midnight
inline constexpr int kCityRound = 4;           // with a whisper to the fighter
inline constexpr const char* kArmyName = "夜行军";
inline constexpr int kSilver = 100'000;
inline constexpr int kMailSilver = 2'000;
inline constexpr int kGold = 1'000;

std::int64_t stateOf(PilotProcess& player, const char* field);

// What each round says in each channel.
std::string worldLine(int round);
std::string armyLine(int round);
std::string whisper(int round);
bool whispersIn(int round);

// A row of a flower record tab or of the server's flower log: (given, name, number).
using FlowerRow = std::tuple<int, std::string, int>;

// At each checkpoint what each game shows agrees with the other game and with the server, and nothing was
// lost or counted twice.
class AnHourTogether : public TwoPlayers {
 protected:
  PilotProcess& game(int player) { return player == 0 ? first() : second(); }

  server::Friendships friendsOf(int player);
  // The flowers that a player received from the other, by the server's log.
  int flowersFromTheOther(int player);
  // The newest `count` rows of a player's flower log on the server.
  std::vector<FlowerRow> flowerLogOf(int player, std::size_t count);
  std::int64_t coinOf(int player);
  std::string nameOfUid(int uid);
  std::optional<server::Army> armyOf(int player);

  // Five minutes go by for the server and the town, and both games see the time move on.
  void fiveMinutesPass();

  // Friends: whoever asked meanwhile is taken; then the list is the server's, names and count.
  void checkFriends(int player);

  // The account, money and all: the game shows what the server holds, field by field.
  void checkAccount(int player);

  // The army: the commander takes whoever applied; every member's row is on the member tab.
  void checkArmy(int player);

  // The camp: instructor and trainee each find the other on the relationship tab.
  void checkCamp(int player, int round);

  // The chat, channel by channel: each line of the last rounds once.
  void checkChat(int player, int round);

  // Both games look at every social screen, as they have been playing along or logged in anew.
  void checkpoint(int round, bool anew);

  // Each game's own line on a board is the row that the other game shows for that player.
  void boardsAgree(const char* button, const char* score);

  std::vector<std::string> armyScreens[2];
  std::string cityScores[2];
  std::int64_t fightSilver = 0;                                   // what the city fight brought
  std::vector<std::map<std::string, std::string>> memberRows[2];  // by the game that shows them
};

}  // namespace dusk::test
