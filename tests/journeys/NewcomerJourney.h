#pragma once

#include <gmock/gmock.h>

#include "core/state/Data.h"
#include "guide/GuideConfig.h"
#include "support/JourneyTest.h"

namespace dusk::test {

// A journey from the title screen, over a network that can be made to fail.
class NewcomerJourney : public JourneyTest {
 protected:
  NewcomerJourney() { useFaultyNetwork(); }

  void enter() {
    play("wait 0.5");
    if (sees("hadKnow_Button")) play("tap hadKnow_Button");
    play("tap Button_login");
  }

  void enterAgain() {
    launch();
    enter();
  }

  void enterTutorialBattle() {
    enter();
    play({"until Button_ok", "wait 0.5", "tap Button_ok"});
    awaitStep(Guide::BASE_GUIDE, 1);
  }

  void awaitStep(Guide guide, int step) {
    if (pilot().waitUntil([&] { return GuideConfig::isAt(guide, step); }, 30)) return;
    throw std::runtime_error("the tutorial did not reach step " + std::to_string(step));
  }

  // Does as the tutorial says until it is at that step.
  void followTo(Guide guide, int step) {
    for (int moves = 0; moves < 200 && !GuideConfig::isAt(guide, step); ++moves) pilot().run("follow 0");
    awaitStep(guide, step);
  }

  static GameStatus status() { return Data::getInstance().Status; }
};

}  // namespace dusk::test
