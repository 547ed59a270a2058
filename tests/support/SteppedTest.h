#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace dusk::test {

// Steps a director on simulated time. The test fails if it leaves anything in `errors` or asked for an asset
// that is not there. The derived fixture makes the director and calls `collectErrors`.
class SteppedTest : public testing::Test, public Tracked {
 protected:
  SteppedTest();
  void TearDown() override;
  void collectErrors();

  void frames(int count);
  void wait(Seconds duration);
  void tap(Vec2 position);
  Node& scene() { return *Director::getInstance().runningScene(); }

  std::vector<std::string> errors;
  std::shared_ptr<ManualClock> clock;
};

}  // namespace dusk::test
