#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "journeys/ScreenReading.h"
#include "server/Server.h"
#include "support/PilotProcess.h"
#include "support/TempDir.h"

namespace dusk::test {

// Two real games on one server, each a pilot of its own, with their own data folders, playing through the
// voice service or, with `voice` false, through the game server alone. The server runs in the test, so that
// a test can set the accounts up and look at them; `edit` changes one as the server's tools do. The test
// fails if either game traps an error or misses an asset, before a restart as well as at the end.
//
//   start({.voice = true});
//   first().play({"tap Button_chat", "wait 1"});
//   EXPECT_TRUE(second().sees("\"hello\"", 2));
class TwoPlayers : public testing::Test {
 protected:
  struct Start {
    bool voice = true;
    int level = 20;
    std::string size = "960x640";  // of both windows
  };

  TwoPlayers();
  ~TwoPlayers() override;
  void TearDown() override;

  // Sets both accounts up and plays both games into the hub.
  void start(const Start& how);
  // Quits a player's game and plays it into the hub again, as a player who logs in anew.
  void restart(int player);
  // Ends a player's game as a crash or a closed window would, without logging out; `restart` brings it back.
  void quit(int player);
  PilotProcess& first() { return *m_players.at(0); }
  PilotProcess& second() { return *m_players.at(1); }
  // The game user id and name of a player, 0 for the first.
  int uidOf(int player);
  std::string nameOf(int player);
  void edit(int player, const std::function<void(server::Call&)>& change);
  // Sets or moves the server's clock as its tools do, which nothing else moves, and returns once the town
  // has caught up. The games learn the new time at their next login.
  void setClock(const std::string& time);
  void passTime(std::int64_t seconds);

  static constexpr const char* kAccounts[] = {"2000001", "2000002"};

 private:
  void launch(int player);
  void logIn(int player);
  // Fails the test if that game has trapped an error or missed an asset, before it goes.
  void expectNoFaults(int player);

  TempDir m_folder;
  std::unique_ptr<server::Server> m_server;
  std::vector<std::unique_ptr<PilotProcess>> m_players;
  std::vector<std::vector<std::string>> m_arguments;
};

// Writes a text in the open chat window and sends it.
void say(PilotProcess& player, std::string_view text);
// Walks a player's hero to the arena's keeper and opens the arena.
void openArena(PilotProcess& player);
// Matches, and matches again, until the rival is the player of that name.
void matchWith(PilotProcess& player, const std::string& name);

}  // namespace dusk::test
