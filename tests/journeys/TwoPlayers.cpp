#include "journeys/TwoPlayers.h"

#include <fmt/format.h>

#include "pilot/Veteran.h"
#include "server/dispatch/Call.h"
#include "server/world/Calendar.h"

namespace dusk::test {

namespace {

// A Wednesday morning, far from the end of a day or a season.
constexpr const char* kFirstMoment = "2025-03-12 10:00";

}  // namespace

// The server's clock stands still unless the test moves it. On the real clock the town would act while the
// games play, whenever its turns fell due in real time, and its words and deeds would reach each game at
// some frame of its own; a day or a season could also end in the middle of a test.
TwoPlayers::TwoPlayers()
    : m_server(std::make_unique<server::Server>(server::ServerOptions{
          .dataDir = m_folder.path() / "server",
          .tablesDir = contentDir() / "src/json",
          .now = [moment = server::Calendar::parse(kFirstMoment)] { return moment; }})) {
  m_server->settleTown();  // so that the town's clock starts at that moment, whatever its thread does
}

TwoPlayers::~TwoPlayers() {
  m_players.clear();  // the games first, while their server still answers
  m_server.reset();
}

void TwoPlayers::TearDown() {
  for (int player = 0; player < std::ssize(m_players); ++player) expectNoFaults(player);
}

void TwoPlayers::start(const Start& how) {
  for (int player = 0; player < 2; ++player) {
    edit(player, [&](server::Call& call) { pilot::makeVeteran(call, how.level); });
    std::filesystem::create_directories(m_folder.path() / kAccounts[player]);
    std::vector<std::string> arguments{"--server",  m_server->url(),
                                       "--account", kAccounts[player],
                                       "--data",    (m_folder.path() / kAccounts[player]).string(),
                                       "--seed",    std::to_string(player + 1)};
    arguments.insert(arguments.end(), {"--size", how.size});
    if (!how.voice) arguments.push_back("--no-voice");
    m_arguments.push_back(arguments);
    m_players.push_back(nullptr);
    launch(player);
  }
  // Both games start together; then each logs in.
  for (int player = 0; player < 2; ++player) logIn(player);
}

void TwoPlayers::restart(int player) {
  launch(player);
  logIn(player);
}

void TwoPlayers::quit(int player) {
  expectNoFaults(player);
  m_players.at(player).reset();
}

void TwoPlayers::launch(int player) {
  expectNoFaults(player);
  auto& game = m_players.at(player);
  game.reset();
  game = std::make_unique<PilotProcess>(m_arguments.at(player));
  game->name = player == 0 ? "the first player" : "the second player";
}

void TwoPlayers::expectNoFaults(int player) {
  PilotProcess* game = m_players.at(player).get();
  if (!game) return;
  const wire::Value state = game->run("state");
  EXPECT_EQ(state["errors"].dump(), "[]") << game->name;
  EXPECT_EQ(state["missing"].dump(), "[]") << game->name;
}

// The update notice shows only until the player has read it once.
void TwoPlayers::logIn(int player) {
  PilotProcess& game = *m_players.at(player);
  game.play({"until Button_login 30", "wait 1"});
  if (game.sees("hadKnow_Button")) game.play({"tap hadKnow_Button", "wait 0.5"});
  game.play({"tap Button_login", "wait 1"});
  // The first login on this server sets the account's password, which the game then keeps.
  if (game.sees("HostSheet")) {
    game.play({"tap hostSecret_TextField", "type secret of " + std::string(kAccounts[player]),
               "tap hostKeep_CheckBox", "tap hostConfirm_Button", "until Button_login 30", "wait 1",
               "tap Button_login"});
  }
  game.play({"until Button_pack 30", "wait 2"});
}

void TwoPlayers::edit(int player, const std::function<void(server::Call&)>& change) {
  m_server->edit(kAccounts[player], change);
}

void TwoPlayers::setClock(const std::string& time) {
  m_server->setClock(server::Calendar::parse(time));
  m_server->settleTown();
}

void TwoPlayers::passTime(std::int64_t seconds) {
  m_server->moveClock(seconds);
  m_server->settleTown();
}

int TwoPlayers::uidOf(int player) {
  int uid = 0;
  edit(player, [&](server::Call& call) { uid = call.uid(); });
  return uid;
}

std::string TwoPlayers::nameOf(int player) {
  std::string name;
  edit(player, [&](server::Call& call) { name = call.player().user().Name; });
  return name;
}

void say(PilotProcess& player, std::string_view text) {
  player.play({"tap TextField_content", fmt::format("type {}", text), "tap Button_send", "wait 0.5"});
}

void openArena(PilotProcess& player) {
  for (int step = 0; step < 8 && !player.sees("npc_pvp"); ++step) player.play({"tap 40 200", "wait 2"});
  player.play({"tap npc_pvp", "wait 6"});
  if (!player.sees("enter_Panel")) player.play({"tap npc_pvp"});
  player.play({"until enter_Panel 5", "wait 0.5", "tap enter_Panel", "until PvpLayer 5", "wait 4"});
}

// A match draws among the five nearest players, so a rematch finds the one that is nearest of all only one
// time in five: thirty tries miss him one time in a thousand, a hundred never in practice.
void matchWith(PilotProcess& player, const std::string& name) {
  constexpr int kRematches = 100;
  player.play({"tap match_Button", "wait 1.5"});
  for (int tries = 0; tries < kRematches && !player.sees(inQuotes(name)); ++tries)
    player.play({"tap reMatch_Button", "until confirm_Button 5", "tap confirm_Button", "wait 1.5"});
  if (!player.sees(inQuotes(name))) throw std::runtime_error("never matched with " + name);
}

}  // namespace dusk::test
