#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include "engine/base/Background.h"
#include "engine/base/ContentPaths.h"
#include "engine/input/TouchDispatcher.h"

namespace dusk::test {

constexpr Seconds kSomeMoment = 1'700'000'000;

EngineTest::EngineTest() : clock(std::make_shared<ManualClock>(kSomeMoment)), director(clock) {
  director.errorTrapped.connect(*this,
                                [this](const std::exception& error) { errors.push_back(error.what()); });
  director.runScene(make<Node>());
  director.step();
}

void EngineTest::TearDown() {
  // Now, while what the nodes' callbacks captured from a derived fixture still exists.
  director.dropScenes();
  EXPECT_THAT(errors, testing::IsEmpty());
  EXPECT_THAT(ContentPaths::getInstance().missing(), testing::IsEmpty());
}

void EngineTest::frames(int count) {
  for (int i = 0; i < count; ++i) {
    director.background().settle();
    clock->advance(kFrameTime);
    director.step();
  }
}

void EngineTest::wait(Seconds duration) {
  frames(static_cast<int>(std::ceil((duration - kTimeSlack) / kFrameTime)));
}

void EngineTest::tap(Vec2 position) {
  director.touches().down(0, position);
  director.touches().up(0);
  frames(1);
}

}  // namespace dusk::test
