#pragma once

#include "support/SteppedTest.h"

namespace dusk::test {

// A director with an empty running scene, and nothing of the game.
class EngineTest : public SteppedTest {
 protected:
  EngineTest();

  Director director;
};

}  // namespace dusk::test
