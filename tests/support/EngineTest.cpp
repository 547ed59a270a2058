/*
 * Runs an empty scene and steps once to make it current.
 */
#include "support/EngineTest.h"

namespace dusk::test {

EngineTest::EngineTest() : director(clock) {
  collectErrors();
  director.runScene(make<Node>());
  director.step();
}

}  // namespace dusk::test
