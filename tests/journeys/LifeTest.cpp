// A new account lives in the game by touch for a while, moving the calendar on as it goes.

#include "journeys/BackpackJourney.h"
#include "player/PlayMgr.h"

namespace dusk::test {
namespace {

using Array = wire::Value::Array;

class Life : public BackpackJourney {};

TEST_F(Life, AnHourAndAHalfFromANewAccountMeetsNoTrapNorDeadEndAndEndsEveryGuideThatStarted) {
  options.seed = 7;
  // Days of half an hour, so that the daily chores come round more than once.
  const wire::Value life = play("live 1.5 0.5");
  EXPECT_EQ(life["faults"], wire::Value(Array{}));
  EXPECT_EQ(life["guidesUnfinished"], wire::Value(Array{}));
  EXPECT_NE(life["guidesStarted"], wire::Value(Array{}));
  EXPECT_GE(*life["days"].as<std::int64_t>(), 2);
  EXPECT_GE(PlayMgr::getInstance().getPlayerLv(), 20);
  EXPECT_FALSE(life["hoursToLevel"]["10"].isNull());
  expectSameAfterLogin();
}

}  // namespace
}  // namespace dusk::test
