#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>

#include "pilot/FaultyNetwork.h"
#include "pilot/Pilot.h"
#include "support/TempDir.h"

namespace dusk::test {

using pilot::FaultyNetwork;

// The whole game, with its server and a fresh data folder, played through the pilot. The test fails if the
// game traps an error or misses an asset.
class JourneyTest : public testing::Test {
 protected:
  void TearDown() override;

  // Starts the game with `options`, after closing the one that runs. The first use of `pilot` does so by
  // itself.
  void launch();
  pilot::Pilot& pilot();

  // Carries out a command and gives its answer. One that fails ends the test, with the texts that were on the
  // screen.
  wire::Value play(std::string_view line);
  void play(std::initializer_list<std::string_view> lines);
  // Whether a name, or a text in double quotes, is on the screen now, where a tap could reach it.
  bool sees(std::string_view target);
  // Whether it is drawn, though a dialog or a shield may lie over it, and a wait of up to `limit` for it,
  // which throws in vain.
  bool isDrawn(std::string_view target);
  void awaitDrawn(std::string_view target, Seconds limit);
  // The node of that name or path that is drawn, or the text that it shows, covered or not; both throw if it
  // is not there.
  static Node& node(std::string_view path);
  static std::string text(std::string_view path);
  // Waits for a dialog's confirm button and taps it.
  void confirm();
  // The commands of that number that have gone to the server, oldest first.
  std::vector<pilot::SentCommand> sent(int command);
  // The built-in server's town runs on a thread of its own, which may lag behind the game's clock: these run
  // it on the test's thread up to the clock. `waitForTown` lets the game's time pass in steps of `step`, the
  // town catching up after each, until `done` or a hundred steps.
  void settleTown();
  void waitForTown(const std::function<bool()>& done, double step = 1);
  // Lets the game close without failing on the errors and missing assets that it has had so far.
  void forgetFaults();
  // From the next launch on, the game talks to its server through `network`, a new one for each launch.
  void useFaultyNetwork();

  TempDir data;
  GameOptions options{.dataDir = data.path(), .contentDir = contentDir()};
  Handle<FaultyNetwork> network;

 private:
  void close();

  std::optional<pilot::Pilot> m_pilot;
};

}  // namespace dusk::test
