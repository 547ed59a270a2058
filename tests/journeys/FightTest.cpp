// The pilot's fighter, on which every other journey relies.

#include <fmt/format.h>

#include <glm/geometric.hpp>
#include <list>

#include "HudJourney.h"
#include "battle/task/TaskMgr.h"
#include "battle/world/Map.h"
#include "battle/world/MonsterFactory.h"
#include "core/state/Tables.h"
#include "pilot/fight/Hands.h"
#include "pilot/fight/Walker.h"
#include "rules/tables/JsonMgr.h"
#include "server/model/Player.h"

namespace dusk::test {
namespace {

class FightOnMap : public HudJourney, public testing::WithParamInterface<int> {};

TEST_P(FightOnMap, WalksBetweenAllSupplyAndSpawnPointsAndTheExit) {
  arrive(1);
  const auto stage = std::ranges::find(tables().Copy, fmt::format("scene{}", GetParam()), &CopyRow::Scene);
  play({fmt::format("battle {} 0", stage->Id), "wait 1"});
  Map& map = tools().map();
  std::vector<Vec2> places{map.getDoorPos()};
  for (const SupplyPoint& point : map.getFoodObjects()) places.push_back(point.position);
  for (const auto& [number, point] : map.monsterObjs()) places.push_back(point);

  pilot::Hands hands;
  pilot::Walker walker(hands, map);
  const auto reach = [&](Vec2 goal) {
    const auto step = [&] {
      walker.goTo(hero(), goal, 18);
      return glm::distance(hero().position(), goal) < 70;
    };
    ASSERT_TRUE(pilot().waitUntil(step, 20)) << fmt::format(
        "at {} {} on the way to {} {}", hero().position().x, hero().position().y, goal.x, goal.y);
  };
  for (std::size_t from = 0; from < places.size(); ++from) {
    for (std::size_t to = from + 1; to < places.size(); ++to) {
      reach(places[to]);
      reach(places[from]);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, FightOnMap, testing::Range(1, 31));

class FightHardTask : public HudJourney, public testing::WithParamInterface<int> {};

TEST_P(FightHardTask, IsWonWithButtonControls) {
  constexpr int kLevel = 40;
  const auto hardest = [](server::Call& call) {
    const auto task = std::ranges::find_if(call.tables.Task, [](const TaskDefRow& row) {
      return row.CopyId == GetParam() && row.Hard == 3 && row.Lv >= kLevel;
    });
    call.player().character().Tasks = {{task->Id, 0}};
  };
  arrive(kLevel, hardest);
  chooseControls(ControlStyle::Buttons, ControlStyle::Buttons);
  play(fmt::format("battle {}", GetParam()));
  ASSERT_EQ(TaskMgr::getInstance().getTask()->hard, 3);
  EXPECT_EQ(play("fight")["result"], wire::Value("win"));
}

INSTANTIATE_TEST_SUITE_P(, FightHardTask,
                         testing::Values(stage::kKillTask, stage::kBaseDefence, stage::kMeteorRain,
                                         stage::kFlyingGoods));

// Nothing in a battle's rules looks at the window: monsters wake, aim and fire by distance, the camera only
// shows, and a touch aims from where the hero stands on the screen. So the fighter's battle is the same at
// any size, to the pixel, until the rounding of its aim sends it another way.
class FightAtSizes : public HudJourney, public testing::WithParamInterface<int> {
 protected:
  wire::Value unitsAfterFighting(Size window) {
    options.frameSize = window;
    options.dataDir = m_folders.emplace_back().path();
    launch();
    arrive(GetParam() / 16 + 1);
    play({fmt::format("battle {}", GetParam()), "fight 20"});
    return play("state")["units"];
  }

 private:
  std::list<TempDir> m_folders;
};

TEST_P(FightAtSizes, IsTheSameBattleAtEveryWindowSize) {
  const wire::Value units = unitsAfterFighting({960, 640});
  for (const Size window : {Size{1136, 640}, Size{1024, 768}}) {
    EXPECT_EQ(unitsAfterFighting(window), units) << window.width << "x" << window.height;
  }
}

// A stage of each of the first two chapters, played with gear of its level.
INSTANTIATE_TEST_SUITE_P(, FightAtSizes, testing::Values(33, 97));

using Fight = HudJourney;

TEST_F(Fight, FetchesAmmunitionAndTellsALossFromATimeout) {
  arrive(5, [](server::Call& call) { call.player().spend(item::kAmmoBox, 3); });
  play({"battle 1", "down 0 480 600"});
  await(
      [this] {
        setHp(hero(), hero().attr.getMaxHp());
        return hero().isBulletLackShown();
      },
      200);
  play("up 0");
  const int kills = tools().getBattleKillNum();
  EXPECT_EQ(play("fight 12")["result"], wire::Value("timeout"));
  EXPECT_GT(tools().getBattleKillNum(), kills);

  kill(hero());
  EXPECT_EQ(play("fight")["result"], wire::Value("loss"));
  EXPECT_TRUE(sees("ReLiveLayer"));
}

// A wind caster keeps two tornadoes rolling along the floor at the hero, a new one every three seconds. A
// hand that backs away from each one ends at the wall, jumps it there and backs away from the next, out of
// reach for good: in a life, a wounded caster stood 2,000 px off for the ten minutes of a battle. A player
// soon stops backing away: he jumps them on his way in, and gets up where they cannot follow him.
TEST_F(Fight, PressesOnThroughTheTornadoesOfACasterOutOfReach) {
  arrive(57);
  play({"battle 1511 0", "wait 1", "spawn 20", "wait 1"});
  MonsterBase& caster = *MonsterFactory::getInstance().getMonsters().front();
  // It stands where it stood in that battle, facing the hero, with a floor above him on the way.
  caster.setPositionWithBody({2044, 216});
  caster.stop = true;
  caster.setDirection(-1);
  caster.setMoving(false);
  setHp(caster, caster.attr.getMaxHp() / 4);
  hero().setPositionWithBody({43, 215});
  play("wait 6");  // the tornadoes are on their way

  const int kills = tools().getBattleKillNum();
  play("fight 90");
  EXPECT_EQ(tools().getBattleKillNum(), kills + 1) << "the hero at x " << hero().position().x;
}

// A person's first hand reacts late, aims loosely and heals late, so the same battles cost it more life and
// take it longer. Both are played a little under the stages' level, where a slip costs something.
class HandsCompared : public HudJourney {
 protected:
  wire::Value fightWith(std::string_view hand, int stage) {
    options.dataDir = m_folders.emplace_back().path();
    launch();
    arrive(stage / 16 - 2);
    play(fmt::format("battle {}", stage));
    return play(fmt::format("fight {} 240", hand));
  }

 private:
  std::list<TempDir> m_folders;
};

TEST_F(HandsCompared, ANovicesBattlesCostMoreLifeAndTimeThanAPractisedHandsOnes) {
  struct Sum {
    int lifeLost = 0, seconds = 0;
  } practised, novice;
  for (const int stage : {97, 129, 193}) {
    for (auto [hand, sum] : {std::pair("", &practised), {"--novice", &novice}}) {
      const wire::Value answer = fightWith(hand, stage);
      ASSERT_EQ(answer["result"], wire::Value("win")) << stage << hand;
      EXPECT_GT(wire::decode<int>(answer["bossSeconds"]), 0) << stage << hand;
      sum->lifeLost += wire::decode<int>(answer["lifeLost"]);
      sum->seconds += wire::decode<int>(answer["seconds"]);
    }
  }
  EXPECT_GT(novice.lifeLost, practised.lifeLost * 3 / 2);
  EXPECT_GT(novice.seconds, practised.seconds);
}

}  // namespace
}  // namespace dusk::test
