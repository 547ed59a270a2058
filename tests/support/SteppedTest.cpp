/*
 * Advances a director frame by frame on a manual clock and gathers the errors it traps. Each frame
 * settles background work, moves the clock by one frame time and then steps the director.
 */
#include "support/SteppedTest.h"

#include <gmock/gmock.h>

#include "engine/base/Background.h"
#include "engine/base/ContentPaths.h"
#include "engine/input/TouchDispatcher.h"

namespace dusk::test {

constexpr Seconds kSomeMoment = 1'700'000'000;

SteppedTest::SteppedTest() : clock(std::make_shared<ManualClock>(kSomeMoment)) {}

void SteppedTest::collectErrors() {
  Director::getInstance().errorTrapped.connect(
      *this, [this](const std::exception& error) { errors.push_back(error.what()); });
}

void SteppedTest::TearDown() {
  // Now, while what the nodes' callbacks captured from a derived fixture still exists.
  Director::getInstance().dropScenes();
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_THAT(ContentPaths::getInstance().missing(), testing::IsEmpty());
}

void SteppedTest::frames(int count) {
  for (int i = 0; i < count; ++i) {
    Director::getInstance().background().settle();
    clock->advance(kFrameTime);
    Director::getInstance().step();
  }
}

void SteppedTest::wait(Seconds duration) {
  // Rounds up to whole frames. The slack keeps a wait of exactly three frames, which
  // floating-point division may put just above 3, from becoming four.
  frames(static_cast<int>(std::ceil((duration - kTimeSlack) / kFrameTime)));
}

void SteppedTest::tap(Vec2 position) {
  // Press and release both come before the frame, so no simulated time passes between them.
  Director::getInstance().touches().down(0, position);
  Director::getInstance().touches().up(0);
  frames(1);
}

}  // namespace dusk::test
