#pragma once

#include <optional>

#include "app/Game.h"
#include "core/state/Data.h"
#include "pilot/FaultyNetwork.h"
#include "rules/protocol/Envelope.h"
#include "support/SteppedTest.h"
#include "support/TempDir.h"

namespace dusk::server {
class Call;
}

namespace dusk::test {

using pilot::FaultyNetwork;

// The real, wired game and its own server, which talk HTTP, in a fresh data folder. A reply arrives with the
// next frame. Most tests begin with `login()`:
//
//   login();
//   editAccount([](server::Call& call) { ... });   // and login() again to see it
//   scene().add<ShopLayer>();
//   tap("buy_Button");
//   awaitReplies();
class GameTest : public SteppedTest {
 protected:
  GameTest();

  // Makes the game from `options`, in place of any earlier one, on an empty scene. It does not start it.
  Game& launch();
  // Logs the desktop account in, without the login and loading screens, and waits for the payload to be
  // handed out. The tables are loaded, the scene is new and empty, and the status is Hub.
  void login();
  // Changes the account on the server, creating it if need be.
  void editAccount(const std::function<void(server::Call&)>& change);
  // Logs in with a bag that holds only what is worn and what `stock` gives.
  void loginWithBag(const std::function<void(server::Call&)>& stock);
  // Runs frames until no request is in flight or waiting.
  void awaitReplies();

  using SteppedTest::tap;
  // A real touch on the middle of the node of that name.
  void tap(std::string_view name);
  // The topmost node of that name that is on show, or null.
  Node* shown(std::string_view name);
  // The text of the toast on screen, or "".
  std::string toast() const;
  // The numbers of `sent`.
  std::vector<int> sentCommands() const;

  static Data& data() { return Data::getInstance(); }

  TempDir folder;
  GameOptions options;
  std::vector<RequestEnvelope> sent;  // since the launch or the login, resends included
  Handle<FaultyNetwork> network;
  std::optional<Game> game;
};

}  // namespace dusk::test
