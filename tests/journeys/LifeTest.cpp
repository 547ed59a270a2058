// A new account lives in the game by touch for a while, moving the calendar on as it goes.

#include <map>
#include <set>

#include "engine/scene/Director.h"
#include "journeys/BackpackJourney.h"
#include "pilot/life/Habits.h"
#include "pilot/life/Life.h"
#include "player/PlayMgr.h"
#include "player/PlayerSignals.h"
#include "rules/protocol/commands/Battle.h"
#include "server/model/BattleRecords.h"
#include "server/model/WorldBoss.h"
#include "server/world/Calendar.h"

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
  // Every guide starts that such a life can meet, the one for a full bag too, since a player clears his bags
  // only once it has shown him how. It cannot meet those for a defeat while wearing nothing (3 to 5), for
  // flying coins (16), for guns run dry (21, 22: the stages drop more rounds than an hour of shooting
  // spends), nor those of features opening above level 20 (31, 32, 39 to 42).
  const std::set<std::int64_t> beyondThisLife{3, 4, 5, 16, 21, 22, 31, 32, 39, 40, 41, 42};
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

// The balance is judged by how long each level takes, so a level counts from the moment the hero has it, also
// when a task or a training brings it in the middle of the day's chores.
TEST_F(Life, CountsEachLevelFromTheMomentItIsReached) {
  options.seed = 3;
  const std::uint64_t firstFrame = pilot().director().frameCount();
  std::map<int, Seconds> reached;  // level: seconds of play when the hero had it
  const auto note = [&] {
    reached.try_emplace(PlayMgr::getInstance().getPlayerLv(),
                        static_cast<double>(pilot().director().frameCount() - firstFrame) * kFrameTime);
  };
  const Tracked owner;
  PlayerSignals::getInstance().userLevelChanged.connect(owner, note);
  PlayerSignals::getInstance().levelGainedInBattle.connect(owner, note);

  const wire::Value life = play("live 0.25 2 novice");
  const Array* counted = life["secondsToLevel"].as<Array>();
  ASSERT_NE(counted, nullptr);
  ASSERT_GE(counted->size(), 5U);
  for (const auto& [level, seconds] : reached) {
    if (level < 2 || level > static_cast<int>(counted->size())) continue;
    EXPECT_NEAR(*(*counted)[level - 1].as<double>(), seconds, 1) << "level " << level;
  }
}

// The slider check may come before any stage: once it is passed the player starts the stage again, the world
// boss too, whose challenge is the button to tap.
TEST_F(Life, FightsTheWorldBossAfterTheSliderCheckThatItsChallengeAskedFor) {
  enterHub(20, [](server::Call& call) {
    call.record<server::SliderCheck>() = {.Due = true, .DueSince = call.now};
  });
  const server::Calendar calendar(pilot().clock().wholeSeconds());
  pilot().clock().advance(static_cast<Seconds>(calendar.today(18, 5) - calendar.now()));

  dusk::pilot::Life life(pilot(), {});
  EXPECT_TRUE(dusk::pilot::fightWorldBoss(life));
  server::BossEntry entry;
  edit([&](server::Call& call) { entry = call.record<server::BossEntry>(); });
  EXPECT_TRUE(entry.Used);
  EXPECT_EQ(sent(PassSliderCheck::kCommand).size(), 1U);
}

}  // namespace
}  // namespace dusk::test
