#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk::test {

// A director with an empty running scene, on simulated time. The test fails if it leaves anything in `errors`
// or asked for an asset that is not there.
class EngineTest : public testing::Test, public Tracked {
 protected:
  EngineTest();
  void TearDown() override;

  void frames(int count);
  void wait(Seconds duration);
  void tap(Vec2 position);
  Node& scene() { return *director.runningScene(); }

  std::vector<std::string> errors;
  std::shared_ptr<ManualClock> clock;
  Director director;
};

}  // namespace dusk::test
