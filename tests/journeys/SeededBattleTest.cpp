// One seed gives one battle, whatever else the physics world holds.

#include <fmt/format.h>

#include <list>

#include "HudJourney.h"
#include "battle/world/BodyFactory.h"

namespace dusk::test {
namespace {

struct Battle {
  int stage;
  const char* hand;
};

// A box far outside the map that touches nothing still takes part in the broad phase's tree, whose shape
// decides the order in which the physics lists its contacts. The battle must not see it.
class SeededBattle : public HudJourney, public testing::WithParamInterface<Battle> {
 protected:
  std::string fight(bool withFarBox) {
    options.dataDir = m_folders.emplace_back().path();
    launch();
    arrive(GetParam().stage / 16 - 2);
    play(fmt::format("battle {}", GetParam().stage));
    Body farBox;
    if (withFarBox) {
      farBox = BodyFactory::createBody(BodyType::Static, {-320'000, 320'000});
      farBox.addFixture({.shape = BoxShape{64, 64}, .categoryBits = ConstBitTypeFloor, .maskBits = 0});
    }
    wire::Value answer = play(fmt::format("fight {} 240", GetParam().hand));
    return wire::Value(wire::Value::Object{{"fight", answer}, {"units", play("state")["units"]}}).dump();
  }

 private:
  std::list<TempDir> m_folders;
};

TEST_P(SeededBattle, IsTheSameWithABodyThatTouchesNothing) {
  const std::string alone = fight(false);
  EXPECT_EQ(fight(true), alone);
}

// The battles of the hands' comparison, in which several shots often strike together.
INSTANTIATE_TEST_SUITE_P(, SeededBattle,
                         testing::Values(Battle{97, ""}, Battle{97, "--novice"}, Battle{129, ""},
                                         Battle{129, "--novice"}, Battle{193, ""}, Battle{193, "--novice"}),
                         [](const testing::TestParamInfo<Battle>& info) {
                           return fmt::format("Stage{}{}", info.param.stage,
                                              *info.param.hand ? "Novice" : "");
                         });

}  // namespace
}  // namespace dusk::test
