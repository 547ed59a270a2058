// A new account lives in the game by touch for a while, moving the calendar on as it goes.

#include <set>

#include "journeys/BackpackJourney.h"
#include "player/PlayMgr.h"

namespace dusk::test {
namespace {

using Array = wire::Value::Array;

class Life : public BackpackJourney {};

TEST_F(Life, AnHourAndAHalfFromANewAccountMeetsNoTrapNorDeadEndAndStartsAndEndsEveryGuideItCanMeet) {
  options.seed = 7;
  // Days of half an hour, so that the daily chores come round more than once.
  const wire::Value life = play("live 1.5 0.5");
  EXPECT_EQ(life["faults"], wire::Value(Array{}));
  EXPECT_EQ(life["guidesUnfinished"], wire::Value(Array{}));
  EXPECT_NE(life["guidesStarted"], wire::Value(Array{}));
  // Every guide starts that such a life can meet. It cannot meet those for a defeat while wearing nothing (3
  // to 5), for flying coins (16), for full bags (17, 18, 38), for guns run dry (21, 22: the stages drop more
  // rounds than an hour of shooting spends), nor those of features opening above level 20 (31, 32, 39 to 42).
  const std::set<std::int64_t> beyondThisLife{3, 4, 5, 16, 17, 18, 21, 22, 31, 32, 38, 39, 40, 41, 42};
  ASSERT_NE(life["guidesNeverStarted"].as<Array>(), nullptr);
  for (const wire::Value& guide : *life["guidesNeverStarted"].as<Array>()) {
    const std::int64_t id = *guide.as<std::int64_t>();
    EXPECT_TRUE(beyondThisLife.contains(id)) << "guide " << id << " never started";
  }
  EXPECT_GE(*life["days"].as<std::int64_t>(), 2);
  EXPECT_GE(PlayMgr::getInstance().getPlayerLv(), 20);
  EXPECT_FALSE(life["hoursToLevel"]["10"].isNull());
  // What opens before level 20 is done by touch, not only tried.
  for (const char* habit : {"fighting the next stage", "doing tasks", "wearing better gear", "opening boxes",
                            "learning skills", "forging", "shopping", "signing in", "reading mail",
                            "chatting", "claiming activity", "fighting the world boss", "training"}) {
    EXPECT_GT(*life["habitsDone"][habit].as<std::int64_t>(), 0) << habit;
  }
  expectSameAfterLogin();
}

}  // namespace
}  // namespace dusk::test
