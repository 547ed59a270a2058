/*
 * Follows particle systems through simulated time: how many particles live, when the system goes,
 * and what its particles move with. The numbers follow from the definition written in the fixture:
 * 30 a second for 0.5 seconds make 15, each living one second.
 */
#include "engine/particle/ParticleSystem.h"
#include "support/DrawingTest.h"

namespace dusk::test {
namespace {

class ParticleTest : public DrawingTest {
 protected:
  ParticleTest() {
    writeImage("dot.png", Pixels(2, 2, {255, 255, 255, 255}));
    writeAsset("puff.plist", R"(<particles texture="dot.png" max="20" duration="0.5" rate="30" life="1"
        startSize="8" endSize="8" startColor="0 1 0 1" endColor="0 1 0 1"/>)");
  }
};

TEST_F(ParticleTest, EmitsAtItsRateAndLeavesWhenTheLastHasDied) {
  const Handle puff = &scene().add<ParticleSystem>("puff.plist");
  puff->setRemoveOnFinish(true);
  // At 0.9 emission is over and the first particle has not reached its second. By 1.6 the last,
  // born by 0.5, is dead, and the handle is empty because the node removed itself.
  wait(0.9);
  EXPECT_EQ(puff->particleCount(), 15);
  EXPECT_FALSE(puff->isEmitting());
  wait(0.7);
  EXPECT_FALSE(puff);
}

TEST_F(ParticleTest, AnEndlessOneKeepsToItsLimitUntilStopped) {
  auto& fire = scene().add<ParticleSystem>("puff.plist");
  // A negative duration never ends. At 30 a second and a life of one second 30 would be alive, so
  // the limit of 20 holds.
  fire.def().duration = -1;
  wait(2.9);
  EXPECT_EQ(fire.particleCount(), 20);
  fire.stop();
  wait(1.1);
  EXPECT_EQ(fire.particleCount(), 0);
}

TEST_F(ParticleTest, ParticlesMoveWithWhatTheirPositionTypeNames) {
  // Emitted at 20, particles stay there when Free, follow the map's 40 to 60 when Relative, and go
  // with the emitter to 40 + 120 = 160 when Grouped.
  for (const auto& [type, x] : {std::pair{ParticlePosition::Free, 20},
                                {ParticlePosition::Relative, 60},
                                {ParticlePosition::Grouped, 160}}) {
    scene().removeAllChildren();
    Node& map = scene().add();
    auto& puff = map.add<ParticleSystem>("puff.plist", type);
    puff.setPosition(20, 50);
    // By 0.6 emission has ended, so no particle is born at the new place to blur the result.
    wait(0.6);
    map.setPositionX(40);
    puff.setPositionX(120);
    draw();
    EXPECT_THAT(colorAt({x, 50}), isColor(0x00ff00)) << x;
  }
}

}  // namespace
}  // namespace dusk::test
